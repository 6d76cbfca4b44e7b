#pragma once

#include <unordered_map>

#include "engine/scene/field.h"

namespace tt {

class World;

// Turns scene data into objects, in two passes so that a field may name an object further down.
// Whatever is wrong with the data is thrown as a SceneError.
class SceneBuilder {
public:
    SceneBuilder(World& world, std::shared_ptr<const Value> scene);

    // First pass: the object, its components and its children, all still asleep.
    Object& build(const Value& source, Object& parent);
    // Second pass: the fields of all that was built.
    void fill();

    // Paths are looked for under the field's owner, then under its parent, and so outward.
    Object& objectAt(const Field& field, std::string_view path);
    Component& componentFor(const Field& field, const std::string& type, Object* on);
    Template templateNamed(const Field& field) const;
    std::string sceneNamed(const Field& field) const;

private:
    struct Unfilled {
        Component* component;
        const Value* fields;
    };
    using Index = std::unordered_map<std::string_view, std::vector<Object*>>;

    void readMember(Object& object, const Field& member);
    void index(Object& object);

    World& world_;
    std::shared_ptr<const Value> scene_;
    std::vector<Unfilled> unfilled_;
    Index byName_;
    Index byType_;
};

}  // namespace tt

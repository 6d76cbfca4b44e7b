#pragma once

#include <functional>
#include <optional>

#include "engine/scene/field.h"
#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"

namespace tt {

// Where scenes come from.
class SceneShelf {
public:
    virtual ~SceneShelf() = default;
    virtual bool has(std::string_view name) const = 0;
    virtual std::string contents(std::string_view name) const = 0;
};

// The tree of objects: the active scene, and what is kept from earlier ones.
class World {
public:
    World(const Registry& registry, const SceneShelf& shelf);

    const std::string& sceneName() const { return sceneName_; }
    const std::string& previousSceneName() const { return previousSceneName_; }
    bool hasScene(std::string_view name) const { return shelf_.has(name); }
    // Replaces the scene at the end of the frame; the last request of a frame holds.
    void load(std::string_view name);
    void reload() { load(sceneName_); }

    // These see active objects only, in the order of the tree.
    Ref<Object> named(std::string_view name) const;
    Ref<Object> tagged(std::string_view tag) const;
    Objects allTagged(std::string_view tag) const;
    template <class T>
    Ref<T> first() const {
        const Ref<Object> holder = search([](const Object& object) { return object.find<T>() != nullptr; });
        return holder ? holder->find<T>() : nullptr;
    }

    // New objects stand at the top of the tree, with "(Clone)" after their name.
    Ref<Object> create(const Template& pattern, Vec3 position = Vec3(0), Vec3 rotation = Vec3(0));
    // Builds the object again as its scene describes it, at its present size.
    Ref<Object> copy(Ref<Object> original, Vec3 position);

    // The rest is for the engine.

    Object& top() const { return *top_; }  // not part of any scene: the parent of the topmost objects
    const Registry& registry() const { return registry_; }
    Scheduler& routines() { return routines_; }

    std::function<void(const std::string&)> onError;
    void report(const std::string& problem) const;

    void enlist(Behaviour& behaviour);
    void startNewBehaviours();
    void callBehaviours(void (Behaviour::*call)());

    void destroyLater(Object& object, float delay);
    void removeLater(Component& component) { removed_.emplace_back(component); }
    void destroyDue();

    std::optional<std::string> takeRequestedScene() { return std::exchange(requested_, std::nullopt); }
    void open(const std::string& name);
    // Builds the scene and its templates without waking anything; throws what is wrong with them.
    void check(const std::string& name);
    void close();

private:
    struct Doomed {
        Ref<Object> object;
        double due;
    };

    Ref<Object> search(const std::function<bool(const Object&)>& matches) const;
    std::vector<Object*> build(const std::string& name);
    Object& buildClone(const Value& source, Object& parent);
    void destroyNow(Object& object);
    void clear(bool keptToo);

    const Registry& registry_;
    const SceneShelf& shelf_;
    std::unique_ptr<Object> top_;
    std::string sceneName_, previousSceneName_;
    std::shared_ptr<const Value> scene_;
    std::optional<std::string> requested_;

    Scheduler routines_;
    std::vector<Ref<Behaviour>> running_;
    std::vector<Doomed> doomed_;
    std::vector<Ref<Component>> removed_;
};

World& world();

// Whether the active scene is one of these.
template <class... Names>
bool inScene(const Names&... names) {
    return ((world().sceneName() == names) || ...);
}

}  // namespace tt

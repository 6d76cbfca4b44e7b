/*
 * Builds objects from parsed scene data in two passes that share `unfilled_` and the two indexes.
 * The first pass, build and readMember, makes the tree and attaches the components, but only notes
 * where the data of their fields lies. The second, fill, indexes the tree by object name and
 * component type and then lets each noted component describe its fields. Look-ups made while
 * fields are read, objectAt and componentFor, depend on those indexes, so fill must come after the
 * last build. Where several objects match, the nearest to the field's owner wins and a tie is an
 * error.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/path.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

using Kind = Value::Kind;

// How far a look-up from `from` has to go: outward first, then down.
std::pair<int, int> distance(const Object& from, const Object& to) {
    // Pairs compare their first number first. A sibling of `from` is one step out and one down,
    // {1, 1}, so a grandchild of `from` at {0, 2} is nearer than it.
    int outward = 0, down = 0;
    const Object* scope = &from;
    for (; scope && !to.isWithin(*scope); scope = scope->parent().orNull()) ++outward;
    for (const Object* step = &to; step != scope; step = step->parent().orNull()) ++down;
    return {outward, down};
}

// The one candidate nearest to the field's owner for which `follow` gives an object.
template <class Follow>
Object& nearest(const Field& field, std::string_view wanted, const std::vector<Object*>& candidates,
                Follow follow) {
    Object *best = nullptr, *rival = nullptr;
    std::pair<int, int> least;
    for (Object* candidate : candidates) {
        Object* found = follow(*candidate);
        // A candidate from which the rest of the path leads nowhere neither wins nor makes a tie.
        if (!found) continue;
        // Measured to the candidate, where the path starts, not to the object found at its end.
        const auto far = distance(field.owner(), *candidate);
        if (best && far > least) continue;
        // A strictly nearer candidate clears an earlier tie: with {1, 1}, {1, 1}, {0, 1} the
        // second sets the rival and the third removes it.
        rival = best && far == least ? best : nullptr;
        best = found;
        least = far;
    }
    const std::string quoted = "\"" + std::string(wanted) + "\"";
    if (!best) field.fail("there is no " + quoted + " in the scene");
    if (rival) field.fail(quoted + " could be " + rival->path() + " or " + best->path());
    return *best;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, std::shared_ptr<const Value> scene)
    : world_(world), scene_(std::move(scene)) {}

Object& SceneBuilder::build(const Value& source, Object& parent) {
    const Value* name = source.find("name");
    Object& object = parent.addChild(name ? name->text : "");
    // Stays inactive until the caller wakes it, since its components have no field values yet.
    object.active_ = false;
    // Kept with the scene that owns the data, so that the object can be built again later.
    object.source_ = {scene_, &source};

    const Field record(source, *this, object);
    for (const Value& member : record.items(Kind::Record)) {
        // A null member counts as not written, so the default stays.
        if (member.kind != Kind::Nothing) readMember(object, Field(member, *this, object));
    }
    return object;
}

void SceneBuilder::readMember(Object& object, const Field& member) {
    const std::string& key = member.value().key;
    if (key == "name") return read(member, object.name_);
    if (key == "tag") return read(member, object.tag_);
    if (key == "at") return read(member, object.position_);
    if (key == "scale") return read(member, object.scale_);
    if (key == "order") return read(member, object.order);
    // A lone number turns the object about z only; otherwise all of the rotation is read.
    if (key == "angle") {
        return member.is(Kind::Number) ? read(member, object.rotation_.z) : read(member, object.rotation_);
    }
    if (key == "hidden") {
        bool hidden = false;
        read(member, hidden);
        object.shown_ = !hidden;
    } else if (key == "children") {
        for (const Value& child : member.items(Kind::List)) {
            if (child.kind != Kind::Nothing) build(child, object);
        }
    } else {
        // Any key that is not one of the object's own must be a registered component type.
        const auto type = world_.registry().types().find(key);
        if (type == world_.registry().types().end()) member.fail("there is no such component");
        Component& component = type->second(object);
        component.typeName_ = type->first;
        // The data is kept by address, which holds because `scene_` is const and its lists no
        // longer move.
        unfilled_.push_back({&component, &member.value()});
    }
}

void SceneBuilder::fill() {
    for (const auto& object : world_.top().ownedChildren()) {
        // Objects kept from earlier scenes are left out, so a path in this scene's data cannot
        // lead to them by name.
        if (!object->isKept()) index(*object);
    }
    for (const auto& [component, fields] : unfilled_) {
        const Field record(*fields, *this, component->object());
        Schema schema(record);
        // Every component accepts `enabled`, whether or not its describe mentions it.
        schema.field("enabled", component->enabled_);
        component->describe(schema);
        // Must follow describe, which marks the fields that are known.
        schema.rejectUnknownFields();
    }
}

void SceneBuilder::index(Object& object) {
    byName_[object.name()].push_back(&object);
    for (const auto& component : object.components()) byType_[component->typeName()].push_back(&object);
    for (const auto& child : object.ownedChildren()) index(*child);
}

Object& SceneBuilder::objectAt(const Field& field, std::string_view path) {
    const auto [first, rest] = splitPath(path);
    const auto follow = [rest = rest](Object& from) { return followPath(from, rest); };
    // These paths start at the owner itself, so it is the only candidate and the whole path is
    // followed from it.
    if (first == "." || first == ".." || first.starts_with('#')) {
        return nearest(field, path, {&field.owner()}, [&](Object& from) { return followPath(from, path); });
    }
    // An empty first part ties the path to the top of the tree: candidates that have a parent are
    // passed over.
    if (first.empty()) {
        const auto [top, below] = splitPath(rest);
        return nearest(field, path, byName_[top], [below = below](Object& from) {
            return from.parent() ? nullptr : followPath(from, below);
        });
    }
    // The first name picks the candidates and the rest is followed from each, so a near object
    // that lacks the rest gives way to a farther one that has it.
    return nearest(field, path, byName_[first], follow);
}

Component& SceneBuilder::componentFor(const Field& field, const std::string& type, Object* on) {
    // Lets an unknown type go through nearest as well, which then reports that there is none.
    static const std::vector<Object*> kNone;
    const auto holders = byType_.find(type);
    Object& holder = on ? *on
                        : nearest(field, type, holders == byType_.end() ? kNone : holders->second,
                                  [](Object& candidate) { return &candidate; });
    for (const auto& component : holder.components()) {
        // With several of the same type on one object, the first attached is taken.
        if (component->typeName() == type) return *component;
    }
    field.fail(holder.path() + " has no " + type);
}

Template SceneBuilder::templateNamed(const Field& field) const {
    const Value* templates = scene_->find("templates");
    const Value* source = templates ? templates->find(field.text()) : nullptr;
    if (!source) field.fail("there is no template \"" + field.text() + "\"");
    return {{scene_, source}};
}

std::string SceneBuilder::sceneNamed(const Field& field) const {
    // Checked while the field is read, so a wrong name shows when the scene is built and not when
    // it is requested.
    if (!world_.hasScene(field.text())) field.fail("there is no scene \"" + field.text() + "\"");
    return field.text();
}

}  // namespace tt

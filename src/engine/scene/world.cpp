/*
 * Holds the object tree and carries it from scene to scene. A request only stores a name; open
 * later clears the old scene, builds the new one through SceneBuilder and then wakes its
 * components. Live behaviours are listed in `running_`, where startNewBehaviours starts each once
 * and callBehaviours calls those already started. Removal is put off too: objects and components
 * wait in `doomed_` and `removed_` until destroyDue. Calls into components may change the tree or
 * these lists, so the loops hold Refs or go by index.
 */
#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"

namespace tt {
namespace {

Object* firstActive(const Object& under, const std::function<bool(const Object&)>& matches) {
    for (const auto& child : under.ownedChildren()) {
        // Skips the whole branch, so nothing under an inactive object is found.
        if (!child->isActive()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = firstActive(*child, matches)) return found;
    }
    return nullptr;
}

void collectComponents(const Object& object, std::vector<Ref<Component>>& all) {
    for (const auto& component : object.components()) all.emplace_back(*component);
    for (const auto& child : object.ownedChildren()) collectComponents(*child, all);
}

}  // namespace

World::World(const Registry& registry, const SceneShelf& shelf)
    : registry_(registry), shelf_(shelf), top_(std::make_unique<Object>("")) {
    top_->active_ = true;
}

void World::load(std::string_view name) {
    // Fails at the call, while the present scene is still whole.
    if (!hasScene(name)) throw SceneError("there is no scene \"" + std::string(name) + "\"");
    requested_ = std::string(name);
}

Ref<Object> World::search(const std::function<bool(const Object&)>& matches) const {
    return firstActive(*top_, matches);
}

Ref<Object> World::named(std::string_view name) const {
    return search([&](const Object& object) { return object.name() == name; });
}

Ref<Object> World::tagged(std::string_view tag) const {
    return search([&](const Object& object) { return object.tag() == tag; });
}

Objects World::allTagged(std::string_view tag) const {
    Objects all;
    search([&](const Object& object) {
        if (object.tag() == tag) all.add(const_cast<Object&>(object));
        // Never a match, so the search walks through all active objects.
        return false;
    });
    return all;
}

Object& World::buildClone(const Value& source, Object& parent) {
    // A fresh builder indexes the present scene together with the clone, so the clone's fields can
    // name objects outside it.
    SceneBuilder builder(*this, scene_);
    Object& object = builder.build(source, parent);
    builder.fill();
    // Added after fill, so the clone is indexed under its plain name while its fields are read.
    object.name_ += "(Clone)";
    return object;
}

Ref<Object> World::create(const Template& pattern, Vec3 position, Vec3 rotation) {
    if (!pattern) throw SceneError("a template is absent");
    Object& object = buildClone(*pattern.source, *top_);
    // The builder paired the data with the present scene, but a template held by a kept object may
    // belong to an earlier one. The pattern's own source keeps the right data alive.
    object.source_ = pattern.source;
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
    // Woken last, so that its components find it already in place.
    object.refreshActive();
    return object;
}

Ref<Object> World::copy(Ref<Object> original, Vec3 position) {
    if (!original->source_) throw SceneError(original->path() + " was not built from a scene");
    // Built beside the original, so that its paths mean the same.
    Object& object = buildClone(*original->source_, *original->parent_);
    object.source_ = original->source_;
    object.tag_ = original->tag_;
    object.order = original->drawOrder();
    // Keeps the copy hidden while it moves to the top and gets its size and position; setShown
    // then restores what the original has.
    object.shown_ = false;
    object.setParent({});
    object.setLocalScale(original->localScale());
    object.setLocalRotation(Vec3(0));
    object.setLocalPosition(position);
    object.setShown(original->shown_);
    return object;
}

void World::report(const std::string& problem) const {
    const std::string line = "scene " + sceneName_ + ": " + problem;
    onError ? onError(line) : warn(line);
}

void World::enlist(Behaviour& behaviour) {
    // The flag keeps a behaviour from being listed, and so called, twice.
    if (!std::exchange(behaviour.listed_, true)) running_.emplace_back(behaviour);
}

void World::startNewBehaviours() {
    std::erase_if(running_, [](Ref<Behaviour> behaviour) {
        // The assignment clears the flag of a behaviour that is dropped because it is not live, so
        // enlist can add it again later.
        return !behaviour || !(behaviour->listed_ = behaviour->isLive());
    });
    // By index, here and below: a call may enable more behaviours.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Behaviour& behaviour = *running_[i];
        // Tested again here, because an earlier onStart may have put this one to sleep.
        if (behaviour.started_ || !behaviour.isLive()) continue;
        behaviour.started_ = true;
        behaviour.guarded([&] { behaviour.onStart(); });
    }
}

void World::callBehaviours(void (Behaviour::*call)()) {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Behaviour* behaviour = running_[i].orNull();
        // One enlisted since the last startNewBehaviours is passed over until it has started.
        if (!behaviour || !behaviour->started_ || !behaviour->isLive()) continue;
        behaviour->guarded([&] { (behaviour->*call)(); });
    }
}

void World::destroyLater(Object& object, float delay) {
    // A hundredth of a frame is taken off, so that a rounding error in the clock cannot cost
    // another frame.
    doomed_.push_back({object, gameClock().now() + delay - kFrameSeconds / 100});
}

void World::destroyDue() {
    // The list is emptied first; a component removed during a farewell waits for the next call.
    for (Ref<Component> component : std::exchange(removed_, {})) {
        if (!component) continue;
        // Told while the object still owns it, since the erase below destroys it.
        component->retire();
        std::erase_if(component->object().components_,
                      [gone = &*component](auto& c) { return c.get() == gone; });
    }
    // The size is read each time, so an object doomed during this loop goes in the same pass if it
    // is already due.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].object && doomed_[i].due <= gameClock().now()) destroyNow(*doomed_[i].object);
    }
    // Also drops entries whose object went some other way, such as along with its parent.
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

void World::destroyNow(Object& object) {
    object.hide();
    // Collected before the first farewell, as Refs, because a farewell may change the tree.
    std::vector<Ref<Component>> components;
    collectComponents(object, components);
    for (Ref<Component> component : components) component->retire();
    object.leaveParent();
}

// Everything is told before anything goes, so that a farewell can still reach its neighbours.
void World::clear(bool keptToo) {
    // Only topmost objects are asked whether they are kept; what is below shares their fate.
    const auto leaves = [&](const std::unique_ptr<Object>& object) { return keptToo || !object->isKept(); };
    std::vector<Ref<Component>> components;
    for (const auto& object : top_->children_) {
        if (leaves(object)) collectComponents(*object, components);
    }
    for (Ref<Component> component : components) component->retire();
    std::erase_if(top_->children_, leaves);
}

std::vector<Object*> World::build(const std::string& name) {
    clear(false);
    // Set before parsing, so that a report about broken data names the new scene.
    previousSceneName_ = std::exchange(sceneName_, name);
    scene_ = std::make_shared<const Value>(parseValue(shelf_.contents(name)));
    const Value* objects = scene_->find("objects");
    if (!objects) throw SceneError("the scene has no list of objects");

    SceneBuilder builder(*this, scene_);
    std::vector<Object*> built;
    for (const Value& source : objects->items) {
        if (source.kind != Value::Kind::Nothing) built.push_back(&builder.build(source, *top_));
    }
    // One fill for all the objects, so that a field may name an object from a later entry of the
    // list.
    builder.fill();
    return built;
}

void World::open(const std::string& name) {
    std::vector<Ref<Component>> woken;
    try {
        for (Object* object : build(name)) object->markActive(woken);
    } catch (const SceneError& error) {
        // Takes away what was half built. The world is left with the kept objects only, and the
        // new name stays as the scene's name.
        clear(false);
        return report(error.what());
    }
    // All are created before the first is settled, so settle can count on every other component
    // having had its create.
    for (Ref<Component> component : woken) component->create();
    for (Ref<Component> component : woken) component->settle();
}

void World::check(const std::string& name) {
    build(name);
    if (const Value* templates = scene_->find("templates")) {
        // Templates are otherwise built only when used, so each is built here once to bring out
        // its errors and then taken from the tree.
        for (const Value& source : templates->items) buildClone(source, *top_).leaveParent();
    }
}

void World::close() {
    clear(true);
}

}  // namespace tt

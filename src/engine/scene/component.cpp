/*
 * Creates a component once its object is active, then turns it live or not as its flag and its
 * object change, and hands behaviours' routines to the world.
 */
#include "engine/scene/component.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

// Both parameters live in the coroutine's frame, so they outlast the wait; if the behaviour is
// gone by then, the dereference throws.
Routine callAfter(Ref<Behaviour> behaviour, std::string handler, float delay) {
    co_await seconds(delay);
    handlerOf(*behaviour, handler).call({});
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    settle();
}

void Component::remove() {
    world().removeLater(*this);
}

void Component::create() {
    if (created_ || !object_->isActive()) return;
    // Set first, so a settle from inside onCreate does not run it again.
    created_ = true;
    guarded([&] { onCreate(); });
}

void Component::settle() {
    create();
    if (live_ == (enabled_ && object_->isActive())) return;
    // Flipped before the handlers, so a setEnabled call inside them compares with the new state.
    live_ = !live_;
    if (live_) wentLive();
    guarded([&] { live_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    // Goes through settle, so a live component gets onDisable before onDestroy.
    disable();
    if (created_) guarded([&] { onDestroy(); });
}

void Component::report(const SceneError& error) const {
    world().report(object_->path() + ", " + std::string(typeName_) + ": " + error.what());
}

void Behaviour::start(Routine routine, std::string_view name) {
    world().routines().start(*this, std::move(routine), name);
}

void Behaviour::stopRoutines(std::string_view name) {
    world().routines().stop(*this, name);
}

void Behaviour::callLater(std::string handler, float delay) {
    start(callAfter(this, std::move(handler), delay));
}

void Behaviour::wentLive() {
    world().enlist(*this);
}

}  // namespace tt

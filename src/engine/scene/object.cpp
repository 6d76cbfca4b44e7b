/*
 * Keeps the tree of objects: who owns whom, in which order, and which are active. A parent owns
 * its children, while parent_ is a plain pointer back. Showing, hiding or moving an object leads
 * to refreshActive, which updates the branch and then its components. The root above the top
 * objects is not given out by parent, so their paths leave it out too.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/scene/world.h"

namespace tt {

std::string Object::path() const {
    return parent() ? parent_->path() + "/" + name_ : name_;
}

std::optional<int> Object::number() const {
    int value = 0;
    const char* end = name_.data() + name_.size();
    const auto result = std::from_chars(name_.data(), end, value);
    // The whole name must be a number that fits: "12" gives 12, while "12a" or a value too large
    // for int gives nothing.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

void Object::setShown(bool shown) {
    shown_ = shown;
    refreshActive();
}

// The whole branch changes before anyone is told, and all are created before any is enabled.
void Object::refreshActive() {
    std::vector<Ref<Component>> changed;
    markActive(changed);
    for (Ref<Component> component : changed) component->create();
    for (Ref<Component> component : changed) component->settle();
}

void Object::markActive(std::vector<Ref<Component>>& changed) {
    // An unchanged object ends the walk, since its children depend only on it and on their own
    // flags; showing a parent leaves a hidden child's branch alone.
    if (active_ == (shown_ && (!parent_ || parent_->active_))) return;
    active_ = !active_;
    if (!active_) ++timesHidden_;
    for (const auto& component : components_) changed.emplace_back(*component);
    for (const auto& child : children_) child->markActive(changed);
}

void Object::destroy(float delay) {
    world().destroyLater(*this, delay);
}

void Object::keepAcrossScenes() {
    setParent({});
    kept_ = true;
}

Ref<Object> Object::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Ref<Object> Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw SceneError(path() + " has no child " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

Ref<Object> Object::childNamed(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
    }
    return {};
}

Objects Object::children() const {
    Objects all;
    for (const auto& child : children_) all.add(*child);
    return all;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::addChild(std::string name) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
    child.parent_ = this;
    child.active_ = active_;
    return child;
}

std::unique_ptr<Object> Object::leaveParent() {
    const auto place = parent_->children_.begin() + siblingIndex();
    // The caller must hold on to the result, or the object is destroyed; parent_ still points to
    // the old parent.
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::setParent(Ref<Object> parent) {
    Object& next = parent ? *parent : world().top();
    if (&next == parent_) return;
    if (next.isWithin(*this)) throw SceneError(path() + " cannot be put inside itself");

    // Read before the move, while the old parent still counts.
    const Vec3 place = position(), turn = rotation(), size = worldScale(), outer = next.worldScale();
    next.children_.push_back(leaveParent());
    parent_ = &next;
    for (int axis = 0; axis < 3; ++axis) {
        // A world size of 2 under a parent scaled by 4 gives 0.5; where the parent's scale is 0
        // there is nothing to divide by, and the local scale stays.
        if (outer[axis] != 0) scale_[axis] = size[axis] / outer[axis];
    }
    // Must come before setPosition: this marks the matrices stale even if the angle is unchanged,
    // and setPosition reads the current position from them.
    setRotation(turn);
    setPosition(place);
    refreshActive();
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = leaveParent();
    auto& siblings = parent_->children_;
    // The limit is counted without the object itself: index 9 among three siblings is clamped to
    // 2, which is last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Object::failMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, so free releases it; if it is null, the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    throw SceneError(path() + " has no " + (readable ? readable.get() : type.name()));
}

}  // namespace tt

/*
 * Converts between an object's place in its parent and its place in the world. The local values
 * are the source; matrices are built from them when asked for and cached until moved marks them
 * stale. World x and y go through the matrices, while z, rotation and scale are combined directly
 * up the parents.
 */
#include "engine/scene/object.h"

namespace tt {

void Object::setLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    moved();
}

void Object::setLocalRotation(Vec3 rotation) {
    rotation_ = rotation;
    moved();
}

void Object::setLocalScale(Vec3 scale) {
    scale_ = scale;
    moved();
}

Vec3 Object::position() const {
    // An object just under the root takes its local position as its world position.
    if (!parent()) return position_;
    return {Vec2(worldMatrix()[2]), position_.z + parent_->position().z};
}

Vec3 Object::rotation() const {
    return parent_ ? parent_->rotation() + rotation_ : rotation_;
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

void Object::setPosition(Vec3 position) {
    if (!parent()) return setLocalPosition(position);
    // Going by the step keeps the axes that do not change exact, however often this is called.
    const Vec3 step = position - this->position();
    // The 0 leaves out the matrix's translation, since a step is a direction and not a point.
    const Vec2 localStep(inverted(parent_->worldMatrix()) * Vec3(Vec2(step), 0));
    setLocalPosition(position_ + Vec3(localStep, step.z));
}

void Object::setRotation(Vec3 rotation) {
    setLocalRotation(parent_ ? rotation - parent_->rotation() : rotation);
}

void Object::translate(Vec3 amount) {
    setPosition(position() +
                Vec3(transformed(placement(Vec3(0), rotation(), Vec3(1)), Vec2(amount)), amount.z));
}

void Object::rotate(Vec3 amount) {
    const Vec3 sum = rotation_ + amount;
    setLocalRotation({signedAngle(sum.x), signedAngle(sum.y), signedAngle(sum.z)});
}

const Matrix& Object::localMatrix() const {
    if (localStale_) local_ = placement(position_, rotation_, scale_);
    localStale_ = false;
    return local_;
}

const Matrix& Object::worldMatrix() const {
    // Asking the parent first makes its matrix fresh as well, so one made fresh here has fresh
    // ones above it; worldMoved relies on that to stop early.
    if (worldStale_) world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    worldStale_ = false;
    return world_;
}

Matrix Object::drawnMatrix() const {
    constexpr Vec3 kStill(0);
    // With sway the matrix is built anew on each call, since writing to sway marks nothing stale.
    if (sway.position == kStill && sway.rotation == kStill && sway.scale == kStill) return localMatrix();
    return placement(position_ + sway.position, rotation_ + sway.rotation, scale_ + sway.scale);
}

void Object::moved() {
    localStale_ = true;
    worldMoved();
}

void Object::worldMoved() {
    if (worldStale_) return;  // then so is everything under it
    worldStale_ = true;
    for (const auto& child : children_) child->worldMoved();
}

}  // namespace tt

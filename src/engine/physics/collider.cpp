/*
 * Gives each collider shape its bounds and its outline in world space, and enlists colliders with
 * the physics while they are enabled. A shape's trace fills an outline with local points, and
 * place then carries them into the world. Polygons and ground check their data on creation, and
 * disable themselves before throwing if it cannot make a shape.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace tt {
namespace {

constexpr float kGroundDepth = 50;  // below its lowest point

// Measures how long the x and y axes become, so a circle scaled by 2 and 3 stays round and takes
// 3.
float largerScale(const Matrix& matrix) {
    return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
}

void place(Outline& outline, const Matrix& placement, bool isConvex) {
    for (Vec2& point : outline.points) point = transformed(placement, point);
    // Clears whatever the outline held before, so a shape with a radius must set it after this
    // call.
    outline.radius = 0;
    outline.isConvex = isConvex;
}

}  // namespace

void Collider::describe(Schema& schema) {
    FIELDS(offset, isTrigger, touchable, group, friction, bounce);
}

Rect Collider::bounds() const {
    return transformed(object().worldMatrix(), localBounds());
}

bool Collider::contains(Vec2 worldPoint) const {
    // The cheap test comes first. The outline is then traced near this one point, so long ground
    // yields only the stretch around it.
    if (!bounds().contains(worldPoint)) return false;
    Outline outline;
    trace(object().worldMatrix(), {worldPoint, worldPoint}, outline);
    return outline.contains(worldPoint);
}

void Collider::onEnable() {
    turn_ = physics().enlist(*this);
}

void Collider::onDisable() {
    turn_ = 0;
    physics().dismiss(*this);
}

void BoxCollider::describe(Schema& schema) {
    Collider::describe(schema);
    FIELDS(size);
}

void BoxCollider::trace(const Matrix& placement, const Rect&, Outline& out) const {
    const Rect box = localBounds();
    out.points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    place(out, placement, true);
}

void DeepBoxCollider::describe(Schema& schema) {
    BoxCollider::describe(schema);
    FIELDS(depth);
}

bool DeepBoxCollider::reachesDepth(float z) const {
    // Depth is centred on the object's z, ends included, and is not scaled: a depth of 4 at z = 10
    // reaches from 8 to 12.
    return std::abs(z - object().position().z) <= depth / 2;
}

void CircleCollider::describe(Schema& schema) {
    Collider::describe(schema);
    FIELDS(radius);
}

Rect CircleCollider::bounds() const {
    const Matrix& placement = object().worldMatrix();
    // Built round the placed centre, so that turning the object does not widen the box as turning
    // a square's corners would.
    return Rect::around(transformed(placement, offset), Vec2(2 * radius * largerScale(placement)));
}

void CircleCollider::trace(const Matrix& placement, const Rect&, Outline& out) const {
    // A circle is a single point with a radius round it.
    out.points = {offset};
    place(out, placement, true);
    out.radius = radius * largerScale(placement);
}

void PolygonCollider::describe(Schema& schema) {
    Collider::describe(schema);
    FIELDS(points);
}

void PolygonCollider::onCreate() {
    // The upper limit holds for solid polygons only; a trigger may have more points.
    if (points.size() >= 3 && (isTrigger || points.size() <= kMostSolidPoints)) return;
    disable();
    throw SceneError("cannot be made of " + std::to_string(points.size()) + " points");
}

Rect PolygonCollider::localBounds() const {
    // With no points there is no front to start from, so the box shrinks to the offset.
    if (points.empty()) return {offset, offset};
    Rect box{points.front(), points.front()};
    for (const Vec2 point : points) box = box.including(point);
    return {box.min + offset, box.max + offset};
}

void PolygonCollider::trace(const Matrix& placement, const Rect&, Outline& out) const {
    out.points = points;
    // The offset is in local units, so it is added before the placement turns and scales it.
    for (Vec2& point : out.points) point += offset;
    place(out, placement, false);
}

void GroundCollider::describe(Schema& schema) {
    Collider::describe(schema);
    FIELDS(heights, spacing);
}

void GroundCollider::onCreate() {
    if (heights.size() < 2 || spacing <= 0) {
        disable();
        throw SceneError("needs two heights or more, some way apart");
    }
    // Worked out once from the heights and spacing at creation, so later changes to them do not
    // reach it. The lowered bottom gives the ground its thickness.
    extent_ = {point(0), point(0)};
    for (int i = 1; i < pointCount(); ++i) extent_ = extent_.including(point(i));
    extent_.min.y -= kGroundDepth;
}

Vec2 GroundCollider::point(int index) const {
    return offset + Vec2(static_cast<float>(index) * spacing, heights[static_cast<std::size_t>(index)]);
}

int GroundCollider::indexBefore(float x) const {
    // Stops at the last point but one, so index + 1 is a point too. With five points 2 apart and
    // no offset, x = 5 gives 2 and x = 100 gives 3.
    return static_cast<int>(std::clamp((x - offset.x) / spacing, 0.0f, static_cast<float>(pointCount() - 2)));
}

float GroundCollider::heightAt(float x) const {
    const int index = indexBefore(x);
    return blend(point(index).y, point(index + 1).y, (x - point(index).x) / spacing);
}

void GroundCollider::trace(const Matrix& placement, const Rect& near, Outline& out) const {
    // Brings the world area into local units, where the points are evenly spaced and can be found
    // by division.
    const Rect stretch = transformed(inverted(placement), near);
    const int first = indexBefore(stretch.min.x), last = indexBefore(stretch.max.x) + 1;
    // Starts with the bottom right and bottom left corners, then follows the surface from left to
    // right, which closes the loop. With points 2 apart and no offset, a stretch from 3 to 5 takes
    // points 1 to 3.
    out.points = {{point(last).x, extent_.min.y}, {point(first).x, extent_.min.y}};
    for (int i = first; i <= last; ++i) out.points.push_back(point(i));
    place(out, placement, false);
}

}  // namespace tt

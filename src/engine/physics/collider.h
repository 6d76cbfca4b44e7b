#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace tt {

// A shape in the world: the area inside the points, widened by the radius.
struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
    bool isConvex = true;  // then it has four points at most

    bool contains(Vec2 point) const;
    bool overlaps(const Outline& other) const;
};

// An area of an object that takes a finger, reports contacts or, when it is no trigger, stops bodies.
// Its measures are in the object's own units.
class Collider : public Component {
public:
    Vec2 offset{0};
    bool isTrigger = true;
    bool touchable = false;
    int group = 0;  // colliders that share a group other than 0 never meet
    float friction = 0.4f;
    float bounce = 0;

    void describe(Schema& schema) override;

    virtual Rect localBounds() const = 0;
    virtual Rect bounds() const;  // in the world
    bool contains(Vec2 worldPoint) const;

    // Its outline as `placement` puts it. What lies outside `near` (in the same space) may be left out.
    virtual void trace(const Matrix& placement, const Rect& near, Outline& out) const = 0;
    virtual bool reachesDepth(float /*z*/) const { return true; }

    // A new number each time it is switched on, and 0 while it is off.
    std::uint64_t turn() const { return turn_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t turn_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1};

    void describe(Schema& schema) override;
    Rect localBounds() const override { return Rect::around(offset, size); }
    void trace(const Matrix& placement, const Rect& near, Outline& out) const override;
};

// A box with thickness: it meets only the objects whose z lies within it.
class DeepBoxCollider : public BoxCollider {
public:
    float depth = 1;

    void describe(Schema& schema) override;
    bool reachesDepth(float z) const override;
};

// Stays round on a stretched object, by the larger scale.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void describe(Schema& schema) override;
    Rect localBounds() const override { return Rect::around(offset, Vec2(2 * radius)); }
    Rect bounds() const override;
    void trace(const Matrix& placement, const Rect& near, Outline& out) const override;
};

// A trigger may have any outline. A solid one is the convex hull of at most kMostSolidPoints.
class PolygonCollider : public Collider {
public:
    static constexpr std::size_t kMostSolidPoints = 8;

    std::vector<Vec2> points;

    void describe(Schema& schema) override;
    Rect localBounds() const override;
    void trace(const Matrix& placement, const Rect& near, Outline& out) const override;

protected:
    void onCreate() override;
};

// Solid land under a line of hills that runs to the right from the offset.
class GroundCollider : public Collider {
public:
    std::vector<float> heights;
    float spacing = 1;  // between two heights

    GroundCollider() { isTrigger = false; }

    void describe(Schema& schema) override;
    Rect localBounds() const override { return extent_; }
    void trace(const Matrix& placement, const Rect& near, Outline& out) const override;

    int pointCount() const { return static_cast<int>(heights.size()); }
    Vec2 point(int index) const;
    int indexBefore(float x) const;  // the point that starts the slope under x, or the nearest slope
    float heightAt(float x) const;

protected:
    void onCreate() override;

private:
    Rect extent_;
};

}  // namespace tt

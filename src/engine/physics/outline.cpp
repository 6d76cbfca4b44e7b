/*
 * Decides whether a point lies in an outline and whether two outlines share any ground. The
 * overlap test first catches an outline that lies inside the other, then cuts each into convex
 * pieces and has Box2D measure the gap between pairs until one pair touches.
 */
#include <box2d/b2_distance.h>

#include "engine/physics/collider.h"

namespace tt {
namespace {

constexpr float kTouching = 1e-4f;

// A convex piece of an outline: all of it, or one of its edges.
struct Piece {
    b2Vec2 corners[4];
    int count = 0;
    float radius = 0;
};

std::size_t pieceCount(const Outline& outline) {
    return outline.isConvex ? 1 : outline.points.size();
}

Piece pieceOf(const Outline& outline, std::size_t index) {
    Piece piece{.radius = outline.radius};
    const std::size_t total = outline.points.size();
    // The remainder closes the outline: with five points, edge 4 joins points 4 and 0.
    for (std::size_t i = 0; i < (outline.isConvex ? total : 2); ++i) {
        const Vec2 point = outline.points[(index + i) % total];
        piece.corners[piece.count++] = {point.x, point.y};
    }
    return piece;
}

bool touch(const Piece& a, const Piece& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.corners, a.count, a.radius);
    input.proxyB.Set(b.corners, b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouching;
}

}  // namespace

bool Outline::contains(Vec2 point) const {
    if (points.size() == 1) return glm::distance(points.front(), point) <= radius;
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Exactly one end must be above the point. That also skips level edges, which would divide
        // by zero below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool Outline::overlaps(const Outline& other) const {
    // Edges are hollow, so an outline wholly inside one that is not convex would touch none of
    // them.
    if (contains(other.points.front()) || other.contains(points.front())) return true;
    for (std::size_t i = 0; i < pieceCount(*this); ++i) {
        for (std::size_t j = 0; j < pieceCount(other); ++j) {
            if (touch(pieceOf(*this, i), pieceOf(other, j))) return true;
        }
    }
    return false;
}

}  // namespace tt

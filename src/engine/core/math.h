#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/stage.h"

namespace tt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat3;  // a 2D affine transform

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr Vec2 kStageSize{kStageWidth, kStageHeight};
inline constexpr float kPixelsPerUnit = 100;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect within(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
};

inline Vec2 transformed(const Matrix& matrix, Vec2 point) {
    return Vec2(matrix * Vec3(point, 1));
}

// The upright box around a transformed rectangle.
Rect transformed(const Matrix& matrix, const Rect& rect);

// Turns about x and y show as foreshortening, so 180 degrees about y mirrors.
Matrix placement(Vec3 position, Vec3 degrees, Vec3 scale);

// The inverse, or the identity for a matrix that has been scaled to nothing.
Matrix inverted(const Matrix& matrix);

// `t` is held to 0..1.
template <class T>
T blend(T from, T to, float t) {
    return from + (to - from) * glm::clamp(t, 0.0f, 1.0f);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

// The same angle between -180 and 180 degrees.
float signedAngle(float degrees);

}  // namespace tt

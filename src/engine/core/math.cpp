/*
 * Does the arithmetic for 2D transforms, steps towards a point and angles.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/matrix.hpp>

namespace tt {

Rect transformed(const Matrix& matrix, const Rect& rect) {
    const Vec2 first = transformed(matrix, rect.min);
    // Growing from a corner, not from a default Rect, keeps the origin out of the box.
    return Rect{first, first}
        .including(transformed(matrix, rect.max))
        .including(transformed(matrix, Vec2(rect.min.x, rect.max.y)))
        .including(transformed(matrix, Vec2(rect.max.x, rect.min.y)));
}

Matrix placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    const Vec3 angle = glm::radians(degrees);
    const float cosine = std::cos(angle.z), sine = std::sin(angle.z);
    // It multiplies both columns, so the narrowing is along the parent's x and y, after the turn
    // about z.
    const Vec3 squeeze(std::cos(angle.y), std::cos(angle.x), 0);
    return {Vec3(cosine, sine, 0) * squeeze * scale.x, Vec3(-sine, cosine, 0) * squeeze * scale.y,
            Vec3(position.x, position.y, 1)};
}

Matrix inverted(const Matrix& matrix) {
    return std::abs(glm::determinant(matrix)) < 1e-12f ? Matrix(1) : glm::inverse(matrix);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = glm::distance(from, to);
    // The second test matters for a negative maxStep, where a gap of 0 would otherwise be a
    // divisor.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float signedAngle(float degrees) {
    return std::remainder(degrees, 360.0f);
}

}  // namespace tt

/*
 * Draws a strip that follows a line of points, filled with copies of a sprite. It finds the
 * stretches of line in view, splits them where one copy meets the next, stacks rows of tiles
 * beneath each piece, and sends all the triangles to the painter at once.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {

void Mesh::describe(Schema& schema) {
    FIELDS(sprite, color, points, depth);
}

void Mesh::draw(Painter& painter) const {
    const Vec2 tile = sprite.bounds().size();
    if (sprite.bounds().isEmpty() || points.empty()) return;
    const Rect visible = painter.visibleArea();
    // With a depth, the strip hangs from the line itself; without one, it is a single row placed
    // as the sprite's bounds say.
    const float top = depth > 0 ? 0 : sprite.bounds().max.y;
    const float height = depth > 0 ? depth : tile.y;

    std::vector<Painter::Corner> corners;
    // A column of the strip that lies within one copy of the sprite, from `left` to `right` across it.
    const auto addColumn = [&](Vec2 from, Vec2 to, float left, float right) {
        for (int row = 0; row * tile.y < height; ++row) {
            const Vec2 upper(0, top - row * tile.y), lower(0, top - std::min((row + 1) * tile.y, height));
            // Rows only go down, so once one starts below the view the rest do too.
            if (std::max(from.y, to.y) + upper.y < visible.min.y) break;
            // The last row may be cut: with tiles 2 high and a height of 5, the third shows only
            // the upper half of its tile.
            const float bottom = 1 - (upper.y - lower.y) / tile.y;
            const Painter::Corner a{from + upper, {left, 1}}, b{to + upper, {right, 1}};
            const Painter::Corner c{to + lower, {right, bottom}}, d{from + lower, {left, bottom}};
            corners.insert(corners.end(), {a, b, c, a, c, d});
        }
    };

    // The binary search needs points sorted by x. It starts at the second, so that `next[-1]`
    // exists.
    auto next = std::partition_point(points.begin() + 1, points.end(),
                                     [&](Vec2 point) { return point.x < visible.min.x; });
    for (; next != points.end() && next[-1].x <= visible.max.x; ++next) {
        const Vec2 from = next[-1], to = *next;
        const auto onLine = [&](float x) {
            return Vec2(x, blend(from.y, to.y, (x - from.x) / (to.x - from.x)));
        };
        const float first = std::max(from.x, visible.min.x), last = std::min(to.x, visible.max.x);
        // Copies are counted from x 0, so the pattern runs on across points: with tiles 2 wide, a
        // stretch from 3 to 5 takes the right half of copy 1 and the left half of copy 2.
        for (int copy = std::floor(first / tile.x); copy * tile.x < last; ++copy) {
            const float left = std::max(from.x, copy * tile.x), right = std::min(to.x, (copy + 1) * tile.x);
            if (left < right)
                addColumn(onLine(left), onLine(right), left / tile.x - copy, right / tile.x - copy);
        }
    }
    painter.triangles(sprite, corners, color);
}

}  // namespace tt

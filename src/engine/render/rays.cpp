#include "engine/render/rays.h"

#include <array>
#include <numbers>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {
namespace {

// How wide a ray's side fades out, in pixels, so that it is smooth as it turns.
constexpr float kSoftEdge = 4.0f;

}  // namespace

void Rays::describe(Schema& schema) {
    FIELDS(count, length, width, color, midColor, midway);
}

void Rays::draw(Painter& painter) const {
    const Color tip = midColor.withAlpha(0);
    const float soft = kSoftEdge * painter.unitsPerPixel();
    std::vector<Vec2> corners;
    std::vector<Color> colors;
    const auto triangle = [&](Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc) {
        corners.insert(corners.end(), {a, b, c});
        colors.insert(colors.end(), {ca, cb, cc});
    };
    const Color clearMid = midColor.withAlpha(0), clearMiddle = color.withAlpha(0);
    for (int i = 0; i < count; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * i / count;
        const Vec2 along(std::sin(turn), std::cos(turn)), across(along.y, -along.x);
        // Each side runs from the middle through midway to the tip. It is set in by half the soft edge,
        // which then fades out across it.
        std::array<Vec2, 2> mids, ends;
        for (const int side : {0, 1}) {
            const float sign = side == 0 ? -1 : 1;
            const Vec2 end = along * length + across * (sign * width / 2);
            Vec2 out = glm::normalize(Vec2(-end.y, end.x)) * soft;
            if (glm::dot(out, across * sign) < 0) out = -out;
            ends[side] = end - out / 2.0f;
            mids[side] = ends[side] * midway;
            triangle(Vec2(0), color, mids[side], midColor, mids[side] + out, clearMid);
            triangle(Vec2(0), color, mids[side] + out, clearMid, out / 2.0f, clearMiddle);
            triangle(mids[side], midColor, ends[side], tip, ends[side] + out, tip);
            triangle(mids[side], midColor, ends[side] + out, tip, mids[side] + out, clearMid);
        }
        triangle(Vec2(0), color, mids[0], midColor, mids[1], midColor);
        triangle(mids[0], midColor, ends[0], tip, ends[1], tip);
        triangle(mids[0], midColor, ends[1], tip, mids[1], midColor);
    }
    painter.plainTriangles(corners, colors);
}

}  // namespace tt

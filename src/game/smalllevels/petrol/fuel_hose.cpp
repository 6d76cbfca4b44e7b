/*
 * Draws a sagging hose as a strip of triangles from its own object to the one in to. The curve is
 * worked out afresh in draw, so the hose follows whichever end moves.
 */
#include "game/smalllevels/petrol/fuel_hose.h"

#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {
namespace {

constexpr int kPieces = 28;

}  // namespace

void FuelHose::describe(Schema& schema) {
    FIELDS(sprite, to, sag);
}

void FuelHose::draw(Painter& painter) const {
    const Vec2 end = transformed(inverted(object().worldMatrix()), Vec2(to->position()));
    // The first term runs from the origin to end, slowly near both; the second hangs it down by
    // sag at the middle: t = 0.5 gives half of end, less 4 * 1.5 * 0.25 = 1.5 units.
    const auto along = [&](float t) { return end * (t * t * (3 - 2 * t)) - Vec2(0, 4 * sag * t * (1 - t)); };
    const auto edge = [&](int joint, float side) {
        const float t = static_cast<float>(joint) / kPieces;
        const Vec2 heading = along(t + 0.01f) - along(t - 0.01f);
        // The lower bound avoids a division by zero where the curve has no heading, as when both
        // ends coincide and sag is 0.
        const Vec2 across = Vec2(-heading.y, heading.x) / glm::max(glm::length(heading), 1e-5f);
        return Painter::Corner{along(t) + across * sprite.bounds().size().y * (side - 0.5f), {0.5f, side}};
    };

    std::vector<Painter::Corner> corners;
    for (int i = 0; i < kPieces; ++i) {
        corners.insert(corners.end(),
                       {edge(i, 0), edge(i, 1), edge(i + 1, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
    }
    painter.triangles(sprite, corners);
}

}  // namespace tt

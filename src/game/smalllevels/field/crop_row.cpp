#include "game/smalllevels/field/crop_row.h"

#include <algorithm>

#include "engine/motion/ease.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {
namespace {

constexpr float kWidestReach = 1.5f;  // of a sprite, from its pivot
constexpr float kShrinking = 0.4f;    // the share of a change in which the old one goes
constexpr float kSizeSpread = 0.16f;

// From 0 to 1: fixed for each place, and unlike its neighbours'.
float whim(int place, float seed) {
    return glm::fract(place * 0.618034f * seed);
}

void drawOne(Painter& painter, const Sprite& sprite, Vec2 foot, float size) {
    if (size > 0)
        painter.sprite(sprite, {foot + sprite.bounds().min * size, foot + sprite.bounds().max * size});
}

}  // namespace

void CropRow::describe(Schema& schema) {
    FIELDS(before, after, count, gap, tool, span);
}

void CropRow::draw(Painter& painter) const {
    const Rect inSight = painter.visibleArea();
    const int first = std::max(0, static_cast<int>((inSight.min.x - kWidestReach) / gap));
    const int last = std::min(count - 1, static_cast<int>((inSight.max.x + kWidestReach) / gap));
    const float toolX = tool ? transformed(inverted(object().worldMatrix()), Vec2(tool->position())).x : 0;

    // One kind at a time, since two kinds may lie on different pages of the atlas.
    const auto drawAll = [&](const std::vector<Sprite>& kinds, float (*growth)(float done)) {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            for (int place = first; place <= last; ++place) {
                if (static_cast<std::size_t>(whim(place, 1) * kinds.size()) != kind) continue;
                const float x = place * gap;
                const float done = glm::clamp((toolX - x) / span, 0.0f, 1.0f);
                drawOne(painter, kinds[kind], {x, 0},
                        growth(done) * (1 + kSizeSpread * (whim(place, 7) - 0.5f)));
            }
        }
    };
    drawAll(before, [](float done) { return 1 - done / kShrinking; });
    drawAll(after, [](float done) { return done > 0 ? eased(Ease::OutBack, done) : 0; });
}

}  // namespace tt

/*
 * Draws a fixed kind of load and times it, as a measure for other drawing on the same surface. The
 * constructor prepares the textures and triangles once, so that time() measures little but the
 * drawing itself. The surface is borrowed and must outlive the frame.
 */
#include "bench/reference_frame.h"

#include "bench/timing.h"
#include "engine/core/dice.h"
#include "engine/core/math.h"

namespace tt {
namespace {

constexpr int kSprites = 150;
constexpr int kSpriteSide = 200;

std::unique_ptr<Texture> plainTexture(Surface& surface, PixelSize size, Rgba color) {
    auto texture = surface.makeTexture(size);
    texture->write({0, 0, size.width, size.height},
                   std::vector<Rgba>(size.width * size.height, color).data());
    return texture;
}

void addQuad(std::vector<Vertex>& vertices, Vec2 centre, Vec2 size, float degrees) {
    const Matrix matrix = placement({centre, 0}, {0, 0, degrees}, {size, 1});
    // Two triangles that share the diagonal from (0, 0) to (1, 1). The corners also serve as
    // texture coordinates.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Shifted by a half so that the quad turns about its centre.
        const Vec2 point = transformed(matrix, corner - 0.5f);
        vertices.push_back({point.x, point.y, {255, 255, 255, 255}, corner.x, corner.y});
    }
}

}  // namespace

ReferenceFrame::ReferenceFrame(Surface& surface)
    : surface_(surface),
      sky_(plainTexture(surface, surface.size(), {60, 160, 240, 255})),
      toy_(plainTexture(surface, {kSpriteSide, kSpriteSide}, {120, 40, 30, 128})) {
    addQuad(backdrop_, kStageSize / 2.0f, kStageSize, 0);
    Dice dice;
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 share{dice.real(0, 1), dice.real(0, 1)};
        // The centre stays 100 pixels from the stage's edges, so a sprite can reach over them only
        // by its turned corners.
        addQuad(sprites_, kSpriteSide / 2.0f + share * (kStageSize - Vec2(kSpriteSide)), Vec2(kSpriteSide),
                dice.real(0, 360));
    }
}

double ReferenceFrame::time() {
    return bestOfThree([&] {
        // Whoever drew last may have left a target or a clip, which would change the amount of
        // work.
        surface_.setTarget(nullptr);
        surface_.setClip({});
        surface_.draw(sky_.get(), Blend::Replace, backdrop_);
        surface_.draw(toy_.get(), Blend::Over, sprites_);
        surface_.finish();
    });
}

}  // namespace tt

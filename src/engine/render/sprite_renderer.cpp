/*
 * Draws a sprite as a row of copies and measures that same row, so draw() and bounds() must agree
 * on where flipX sends it.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {

void SpriteRenderer::describe(Schema& schema) {
    FIELDS(sprite, color, flipX, repeat, mask, maskedBy);
}

void SpriteRenderer::draw(Painter& painter) const {
    const Rect own = sprite.bounds();
    // With a sprite from -1 to 1 and flipX, copy 0 runs from 1 to -1 and copy 1 from -1 to -3; the
    // swapped edges carry the mirroring.
    const auto edge = [&](int copy) { return (own.min.x + own.size().x * copy) * (flipX ? -1 : 1); };
    for (int copy = 0; copy < repeat; ++copy) {
        painter.sprite(sprite, {{edge(copy), own.min.y}, {edge(copy + 1), own.max.y}}, color);
    }
}

Rect SpriteRenderer::bounds() const {
    Rect all = sprite.bounds();
    // Three copies of a sprite from -1 to 1 span -1 to 5, or -5 to 1 when flipped.
    all.max.x += all.size().x * (repeat - 1);
    return flipX ? Rect{{-all.max.x, all.min.y}, {-all.min.x, all.max.y}} : all;
}

void SpriteMask::describe(Schema& schema) {
    FIELDS(sprite);
}

void read(const Field& field, Mask& out) {
    out = field.choice<Mask>({{"none", Mask::None}, {"inside", Mask::Inside}, {"outside", Mask::Outside}});
}

}  // namespace tt

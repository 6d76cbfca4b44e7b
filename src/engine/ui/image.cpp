/*
 * Works out the area of a picture in stage pixels, draws it cut off at its fill, and enlists it
 * with the input while it is enabled. draw() builds on rect() and drawAlpha(); rect() leaves the
 * fill out, so the touch area stays whole as a bar empties.
 */
#include "engine/ui/image.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/ui/controls.h"

namespace tt {

void Image::describe(Schema& schema) {
    // Set ahead of FIELDS, so that a value in the data being read can override it.
    if (schema.isReading()) raycastTarget = object().find<Control>() != nullptr;
    FIELDS(sprite, color, size, pivot, border, keepsShape, fill, reach, raycastTarget);
}

Rect Image::rect() const {
    const Rect drawn{sprite.bounds().min * kPixelsPerUnit, sprite.bounds().max * kPixelsPerUnit};
    if (!size) return drawn;
    Vec2 extent = *size;
    if (keepsShape && sprite) {
        // A 100 by 50 sprite in a size of 200 by 200 could stretch by 2 and 4; the smaller keeps
        // its shape and gives 200 by 100.
        const Vec2 stretch = extent / drawn.size();
        extent = drawn.size() * glm::min(stretch.x, stretch.y);
    }
    return {-extent * pivot, extent * (1.0f - pivot)};
}

void Image::draw(Painter& painter) const {
    const Color tint = color.withAlpha(color.a * drawAlpha());
    const float share = glm::clamp(fill, 0.0f, 1.0f);
    // Has to come before the border case, which widens the area to both ends and would show an
    // empty bar as a short one.
    if (share == 0) return;
    Rect area = rect();
    area.max.x = blend(area.min.x, area.max.x, share);

    if (!sprite) {
        painter.fill(area, tint);
    } else if (border != Vec2(0)) {
        area.max.x = glm::max(area.max.x, area.min.x + 2 * border.x);  // its round ends stay whole
        painter.nineSlice(sprite, area, border, tint);
    } else {
        // The sprite is cut at the same share as the area, so it is cropped and not squeezed.
        painter.sprite(sprite, area, tint, {{0, 0}, {share, 1}});
    }
}

float Image::drawAlpha() const {
    if (fade_.seconds <= 0) return fade_.to;
    return blend(fade_.from, fade_.to,
                 static_cast<float>(gameClock().realNow() - fade_.start) / fade_.seconds);
}

void Image::crossFadeAlpha(float to, float seconds) {
    // Starts from the alpha of this moment, so a fade that interrupts another does not jump.
    fade_ = {drawAlpha(), to, gameClock().realNow(), seconds};
}

void Image::onEnable() {
    input().enlist(*this);
}

void Image::onDisable() {
    input().dismiss(*this);
}

}  // namespace tt

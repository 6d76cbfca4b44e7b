/*
 * Works out the layer's place anew each frame from home_ and the camera's centre in the parent's
 * space; only drift changes home_ after creation.
 */
#include "game/common/parallax.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tt {

void Parallax::describe(Schema& schema) {
    FIELDS(follow, rise, drift, period);
}

void Parallax::onCreate() {
    home_ = object().localPosition();
}

void Parallax::onAfterFrame() {
    const Vec2 camera = transformed(inverted(object().parent()->worldMatrix()), worldView().centre);
    home_.x += drift * gameClock().delta();

    Vec3 place = object().localPosition();
    place.x = home_.x + follow * camera.x;
    if (rise != 0) place.y = home_.y + rise * camera.y;
    // With a period of 10 and the camera at 0, 13 becomes 3.
    if (period > 0) place.x = camera.x + std::remainder(place.x - camera.x, period);
    object().setLocalPosition(place);
}

}  // namespace tt

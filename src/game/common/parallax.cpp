#include "game/common/parallax.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tt {

void Parallax::describe(Schema& schema) {
    FIELDS(follow, drift, period);
}

void Parallax::onCreate() {
    home_ = object().localPosition().x;
}

void Parallax::onAfterFrame() {
    const float cameraX = transformed(inverted(object().parent()->worldMatrix()), worldView().centre).x;
    home_ += drift * gameClock().delta();

    Vec3 place = object().localPosition();
    place.x = home_ + follow * cameraX;
    if (period > 0) place.x = cameraX + std::remainder(place.x - cameraX, period);
    object().setLocalPosition(place);
}

}  // namespace tt

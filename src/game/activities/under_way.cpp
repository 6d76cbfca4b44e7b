/*
 * Compares the object's world x with that of the frame before, and lets the difference run the
 * track, show the extras and roll the tyres.
 */
#include "game/activities/under_way.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "game/common/car_controller.h"
#include "game/common/chain.h"

namespace tt {

void UnderWay::describe(Schema& schema) {
    FIELDS(track, shows);
}

void UnderWay::onAfterFrame() {
    constexpr float kStill = 1e-4f;  // units a frame
    const float x = object().position().x;
    const float step = x - std::exchange(lastX_, x);
    const bool isMoving = std::abs(step) > kStill;

    auto* mover = object().find<CarController>();
    // A driving CarController turns its tyres itself, and turning them here too would roll them
    // twice.
    if (isMoving && mover && !mover->isDriving()) mover->turnTyres(step / object().worldScale().x);
    if (track) track->get<chain>().setEnabled(isMoving);
    for (Ref<Object> extra : shows) extra->setShown(isMoving);
}

}  // namespace tt

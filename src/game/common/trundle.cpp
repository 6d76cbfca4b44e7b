/*
 * Compares the vehicle's x with that of the last frame and, when it moved without driving itself,
 * passes the distance to its CarController's tyres.
 */
#include "game/common/trundle.h"

#include "game/common/car_controller.h"

namespace tt {

void Trundle::onAfterFrame() {
    CarController& mover = object().get<CarController>();
    const float x = object().position().x;
    const float step = x - std::exchange(lastX_, x);
    const bool drives = mover.isMoveForward || mover.isMoveBackward || mover.isAutoMove;
    const bool isCarried = !drives && std::abs(step) > 1e-4f;

    // Dividing by the scale gives the vehicle's own units: at scale 0.5, a step of 0.1 turns the
    // tyres by 0.2.
    if (isCarried) mover.turnTyres(step / object().worldScale().x);
    // Called only on a change, and left to the controller once it drives.
    if (std::exchange(wasCarried_, isCarried) != isCarried && !drives) mover.runTrack(isCarried);
}

}  // namespace tt

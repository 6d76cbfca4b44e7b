/*
 * Moves CurrentTruck between three lanes with tweens, and along the road through its
 * CarController. MoveCounter holds the lane, -1 to 1, and has to agree with the truck's height,
 * which is why rollTo works it out anew. ButtonOff and ButtonOn frame the sequences in which other
 * methods move the truck themselves.
 */
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kLowerLane = -1, kMiddleLane = 0, kUpperLane = 1;

}  // namespace

void Manager::MoveUp() {
    if (MoveCounter == kUpperLane) return;
    // From lane -1 the counter becomes 0 and the truck goes to -0.28; from 0 it becomes 1 and the
    // truck goes to 0.97.
    steerTo(++MoveCounter == kMiddleLane ? -0.28f : 0.97f);
}

void Manager::MoveDown() {
    if (MoveCounter == kLowerLane) return;
    steerTo(--MoveCounter == kMiddleLane ? -0.19f : -1.52f);
}

void Manager::GenralMove() {
    steerTo(MoveCounter == kMiddleLane ? -1.46f : MoveCounter == kLowerLane ? -0.88f : -0.13f);
}

void Manager::steerTo(float y) {
    tween::moveTo(CurrentTruck, {CurrentTruck->localPosition().x, y, 0}, 0.5f);
}

// Without the new lane, the down button could afterwards send the truck up.
void Manager::rollTo(Vec3 place, float time) {
    // HitHole passes a y of -1.18, which is below -0.88 and gives the lower lane, so MoveDown then
    // does nothing.
    MoveCounter = place.y < -0.88f ? kLowerLane : place.y > 0.39f ? kUpperLane : kMiddleLane;
    tween::moveTo(CurrentTruck, place, time);
}

void Manager::moveForward() {
    // A tween still running would go on setting the position against the drive.
    tween::stop(CurrentTruck);
    CurrentTruck->get<CarController>().Forward();
    if (sounds::Instance) sounds::Instance->RaceSound->playIfSilent();
    if (roller && inScene("RoadRoller", "Level10", "Level9", "Level7")) roller->get<Animator>().enable();
}

void Manager::moveBackward() {
    if (inScene("RoadRoller", "Level10")) roller->get<Animator>().enable();
    CurrentTruck->get<CarController>().BackWard();
    if (sounds::Instance) sounds::Instance->RaceSound->playIfSilent();
}

void Manager::zeroVelocity() {
    if (inScene("RoadRoller", "Level10")) roller->get<Animator>().disable();
    CurrentTruck->get<CarController>().ZeroVelocity();
    if (sounds::Instance) sounds::Instance->RaceSound->stop();
}

void Manager::ButtonOff() {
    // Stops the drive but leaves RaceSound and the roller's animation to zeroVelocity, which is
    // why PlaceContainer calls both.
    CurrentTruck->get<CarController>().ZeroVelocity();
    for (Ref<Object> button : ControlButton) button->hide();
}

void Manager::ButtonOn() {
    isFollow = true;
    for (Ref<Object> button : ControlButton) button->show();
}

}  // namespace tt

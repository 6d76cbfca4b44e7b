// The short drive through hurdles and over a ramp.
#include "engine/core/dice.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/common/car_controller.h"
#include "game/common/small_behaviours.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr Vec3 kStartLine{-1.71f, -0.82f, 0};
constexpr float kRaceScale = 0.141f;
constexpr float kLaneStep = 0.1f;  // units a frame
// Limits of the car's local y while racing.
constexpr float kNearestLane = -2.35f, kFarthestLane = 0.78f;
constexpr float kCameraLead = 2;

}  // namespace

void WashingManager::StartRaceWorking() {
    // Without this a second call would add another Body and send the car back to the start.
    if (isRace) return;
    // The car is steered up and down by stepRace, so it must not fall.
    CurrentCar->add<Body>().gravityScale = 0;
    XrayBody->hide();
    PlayScreenEffect();
    PlayFull();
    raceWorking->show();
    hideTools();
    for (Ref<Object> away : {NextButton, ResetButton, homeButton, roller, ToolWorking, decoGrid}) {
        away->hide();
    }

    CurrentCar->setLocalPosition(kStartLine);
    CurrentCar->setLocalScale(Vec3(kRaceScale));
    conrollerButton->show();
    CurrentCar->get<CarController>().enable();
    openCollider(CurrentCar);
    isRace = true;
    enemy->show();
    if (DriverParent.empty()) return;
    // The stored driver may be missing, in which case the race runs without one.
    if (Ref<Object> driver = DriverParent.stored(story::DriverNumber.get())) driver->show();
}

// isMove makes stepRace bring the camera along; moveBackward leaves that flag alone. The tween is
// stopped so that an unfinished slide doesn't pull against the controller.
void WashingManager::moveForward() {
    isMove = true;
    tween::stop(CurrentCar);
    CurrentCar->get<CarController>().Forward();
    SoundManager::playIfSilent(&SoundManager::carSound);
}

void WashingManager::moveBackward() {
    CurrentCar->get<CarController>().BackWard();
    SoundManager::playIfSilent(&SoundManager::carSound);
}

void WashingManager::zeroVelocity() {
    isMove = false;
    CurrentCar->get<CarController>().ZeroVelocity();
    SoundManager::stop(&SoundManager::carSound);
}

// The lane buttons just set flags, and stepRace moves the car on each call until Stope clears
// both. With both set the two steps cancel out.
void WashingManager::MoveUp() {
    isUp = true;
}

void WashingManager::MoveDown() {
    isDown = true;
}

void WashingManager::Stope() {
    isUp = isDown = false;
}

void WashingManager::stepRace() {
    if (isRace) {
        // The bar follows the inverse of the distance to LastCol, so it climbs faster near the
        // end: 200 units away gives 100 / 200 - 0.2 = 0.3, and 100 units away gives 0.8.
        val = 1 / glm::distance(CurrentCar->position(), LastCol->position());
        raceSlider->setValue(100 * val - 0.2f);
        if (isUp) CurrentCar->translate({0, kLaneStep, 0});
        if (isDown) CurrentCar->translate({0, -kLaneStep, 0});
        // Applied after the steps, so a local y of 0.85 is put back to 0.78 before the call ends.
        PosY = glm::clamp(CurrentCar->localPosition().y, kNearestLane, kFarthestLane);
        CurrentCar->setLocalPosition({CurrentCar->localPosition().x, PosY, 0});
    }
    if (isMove) {
        Object& camera = mainCamera().object();
        const Vec3 ahead{CurrentCar->position().x + kCameraLead, camera.position().y, -10};
        // Covers half the remaining gap on each call, so 4 units become 2, then 1. The camera
        // keeps its own height and aims 2 units ahead of the car.
        camera.setPosition(blend(camera.position(), ahead, 0.5f));
    }
}

void WashingManager::HurdleCollider(Ref<Object> hurdle) {
    SoundManager::Instance->HitSound->play();
    // Closed at once so that a hurdle is hit a single time. Its pieces then fly off with a random
    // sideways push, fall, and are destroyed after three seconds.
    closeCollider(hurdle);
    for (Ref<Object> piece : hurdle->children()) {
        Body& body = piece->get<Body>();
        body.addImpulse({dice().whole(4, 7), 5});
        body.gravityScale = 1;
        piece->get<Rotate>().enable();
        piece->destroy(3);
    }
}

// Takes over the car for the ramp and the finish: it levels out in one second and reaches the
// place in two.
void WashingManager::driveTo(Ref<Object> place) {
    SoundManager::Instance->HitSound->play();
    closeCollider(place);
    tween::rotateTo(CurrentCar, Vec3(0), 1);
    slide(CurrentCar, place->position(), 2);
}

void WashingManager::RampCollider(Ref<Object> ramp) {
    driveTo(ramp);
}

void WashingManager::FinishCollider(Ref<Object> finish) {
    playAt(endEffect, CurrentCar->position());
    PlayFull();
    // The buttons go and the car is stopped before driveTo, so that neither the player nor the
    // controller works against the slide.
    conrollerButton->hide();
    zeroVelocity();
    driveTo(finish);
    start(EndWait());
}

Routine WashingManager::EndWait() {
    // Longer than the two-second slide in driveTo, so the popup appears after the car has arrived.
    co_await seconds(3);
    endEffect->play();
    PlayFull();
    zeroVelocity();
    LevelupPop->show();
}

}  // namespace tt

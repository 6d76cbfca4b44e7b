/*
 * Turns flags into motion: the handlers and AutoMove set them, and onFrame moves the vehicle once
 * for each flag that is up. Every such move goes through drive, which shifts the object and rolls
 * the tyres by the same distance. The track's flip-book and the particles are switched when a held
 * move starts or ends, not frame by frame.
 */
#include "game/common/car_controller.h"

#include "engine/scene/schema.h"
#include "game/common/chain.h"
#include "game/common/tween_behaviours.h"

namespace tt {
namespace {

// Forward is a negative turn about z: a step of 0.007 units turns a tyre by -0.7 degrees.
constexpr float kTyreDegreesPerUnit = -100;

void turn(const Object& tyres, float distance) {
    for (const auto& tyre : tyres.ownedChildren()) tyre->rotate({0, 0, kTyreDegreesPerUnit * distance});
}

}  // namespace

void CarController::describe(Schema& schema) {
    FIELDS(smoke, MinValue, MaxValue, speed, TyresParent, TyresParent2, isRestricted, isAutoMove,
           isMoveForward, isMoveBackward, Chain, HallParticles, HallParticles2);
    HANDLERS(Forward, BackWard, ZeroVelocity);
}

void CarController::Forward() {
    isMoveForward = true;
    runTrack(true);
    if (HallParticles) HallParticles->play();
    if (HallParticles2) HallParticles2->play();
}

void CarController::BackWard() {
    runTrack(true);
    isMoveBackward = true;
}

void CarController::ZeroVelocity() {
    // isAutoMove is left alone here, as an automatic move ends by its own timer.
    isMoveForward = isMoveBackward = false;
    runTrack(false);
    if (HallParticles) HallParticles->stop();
    if (HallParticles2) HallParticles2->stop();
}

void CarController::AutoMove(bool forward, float step, float time) {
    isAutoMove = true;
    ExtraSpeed = step;
    isForward = forward;
    start(autoWait(time));
}

Routine CarController::autoWait(float time) {
    co_await seconds(time);
    isAutoMove = false;
}

void CarController::onStart() {
    startIdling(object(), 1, 0.7f);
    if (smoke) smoke->show();
}

void CarController::onFrame() {
    if (isMoveForward) {
        drive(speed);
        if (TyresParent2) turn(*TyresParent2, speed);
    }
    if (isMoveBackward) drive(-speed);
    // The bounds are applied after the held moves but before the automatic one, whose step is
    // therefore checked in the next frame.
    if (isRestricted) {
        const Vec3 at = object().position();
        const float PosX = glm::clamp(at.x, MinValue, MaxValue);
        if (PosX != at.x) object().setPosition({PosX, at.y, 0});
    }
    if (isAutoMove) drive(isForward ? ExtraSpeed : -ExtraSpeed);

    const Vec3 local = object().localPosition();
    if (local.z != 0) object().setLocalPosition({local.x, local.y, 0});
}

void CarController::drive(float distance) {
    object().translate({distance, 0, 0});
    turnTyres(distance);
}

void CarController::turnTyres(float distance) {
    // TyresParent is used without a test, so it has to be set before the first move.
    turn(*TyresParent, distance);
}

void CarController::runTrack(bool running) {
    if (Chain) Chain->get<chain>().setEnabled(running);
}

}  // namespace tt

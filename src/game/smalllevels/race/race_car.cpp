/*
 * Drives the trucks by a motor wheel and a turning force. Buttons reach the car through CarInput
 * and HoriTemp, keys through the input axis; pedal() merges them, and each physics step turns the
 * result into motor speed, torque and engine pitch. A routine refreshes isGrounded at the end of a
 * frame and onAfterFrame refreshes speed, so the steps that follow work with the last values.
 * UpgradeLoader must set motorPower before onStart takes it over as full power.
 */
#include "game/smalllevels/race/race_car.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/common/chain.h"
#include "game/smalllevels/race/game_manager.h"
#include "game/smalllevels/race/progress.h"

namespace tt {
namespace {

constexpr float kDriveRate = 1.4f, kOverspeedRate = 3, kPitchRate = 5;  // shares a second
constexpr float kDustySpeed = 4.3f;                                     // wheels raise dust below it
constexpr float kPitchFall = 1.4f;                                      // a second
constexpr float kCreepingSpeed = 0.5f;
constexpr float kProbeLength = 1000;

}  // namespace

void CarControllerRace::describe(Schema& schema) {
    FIELDS(centerOfMass, motorWheel, groundDistance, motorPower, decelerationSpeed, maxSpeed, RotateForce);
    FIELDS(isMobile, wheelParticle, particlePosition, useSmoke, smoke, smokeTargetSpeed, cameraDistance);
    FIELDS(Multiplyer, minP, maxP, tracks);
    HANDLERS(Acceleration, Brake, GasBrakeRelease, EngineSoundMin, EngineSoundEditor);
}

void CarControllerRace::onCreate() {
    body_ = object().get<Body>();
    isRival_ = object().tag() == "food";
    if (isRival_) Acceleration();
    Object& camera = mainCamera().object();
    camera.setPosition({Vec2(camera.position()), -cameraDistance});
}

void CarControllerRace::onStart() {
    body_->centreOfMass = centerOfMass->localPosition();
    start(RaycCast());
    EngineSoundS = object().get<AudioSource>();
    // Full power is kept here because motorPower itself drops to 0 above maxSpeed.
    powerTemp_ = motorPower;
    if (wheelParticle) wheelParticle->setEmission(false);
    if (smoke) smoke->setEmission(false);
}

Routine CarControllerRace::RaycCast() {
    const int trucks = object().get<Collider>().group;
    for (;;) {
        co_await endOfFrame();
        const Vec2 from = object().position();
        const auto ground = physics().raycast(from, {0, -1}, kProbeLength, trucks);
        // No hit within the ray's length counts as being in the air.
        isGrounded = ground && from.y - ground->point.y < groundDistance;
    }
}

CarControllerRace::Pedal CarControllerRace::pedal() const {
    // A rival ignores the keys, so HoriTemp alone decides what it does.
    const float keys = isRival_ ? 0 : input().horizontalAxis();
    // Gas wins if the two disagree: the brake key with HoriTemp at 1 is still gas.
    if (keys > 0 || HoriTemp > 0) return Pedal::Gas;
    return keys < 0 || HoriTemp < 0 ? Pedal::Brake : Pedal::None;
}

void CarControllerRace::onPhysicsStep() {
    motorPower = speed > maxSpeed ? 0 : powerTemp_;
    if (pedal() == Pedal::Gas) {
        // Gas drives the motor toward the negative side, the brake toward the positive.
        steerMotor(-motorPower, kDriveRate);
        raiseDust();
    } else if (pedal() == Pedal::Brake) {
        // speed is negative under the brake, so the limit is -maxSpeed; past it the motor is
        // slowed toward 0 at the faster rate.
        speed < -maxSpeed ? steerMotor(0, kOverspeedRate) : steerMotor(motorPower, kDriveRate);
    } else {
        steerMotor(0, decelerationSpeed);
    }
    Rotate();
    EngineSoundMobile();
    // Without isMobile, the axis replaces HoriTemp in each step of the player's car.
    if (!isMobile && !isRival_) HoriTemp = input().horizontalAxis();
    if (useSmoke && smoke && pedal() == Pedal::Gas) smoke->setEmission(speed < smokeTargetSpeed);
}

void CarControllerRace::steerMotor(float toward, float rate) {
    Motor& motor = motorWheel->motor;
    // In the air the motor keeps its speed. A step of 0.02 seconds at a rate of 1.4 covers 0.028
    // of the way: from 0 toward -1000 gives -28.
    if (isGrounded) motor.speed = blend(motor.speed, toward, gameClock().delta() * rate);
}

void CarControllerRace::raiseDust() {
    if (!wheelParticle) return;
    const bool isDusty = isGrounded && speed < kDustySpeed;
    if (isDusty) wheelParticle->object().setPosition(particlePosition->position());
    wheelParticle->setEmission(isDusty);
}

void CarControllerRace::Rotate() {
    if (pedal() != Pedal::None) body_->addTorque(pedal() == Pedal::Gas ? RotateForce : -RotateForce);
}

void CarControllerRace::EngineSoundMobile() {
    tuneEngine(pedal() == Pedal::Gas ? 1 : 0);
}

void CarControllerRace::EngineSoundEditor() {
    tuneEngine(input().horizontalAxis());
}

void CarControllerRace::EngineSoundMin() {
    const float pitch = EngineSoundS->pitch();
    if (pitch > minP) EngineSoundS->setPitch(pitch - kPitchFall * gameClock().delta());
}

void CarControllerRace::tuneEngine(float throttle) {
    // Without gas the throttle of 0 is lifted to minP, the idle pitch; at full throttle maxP caps
    // Multiplyer.
    const float wanted = glm::clamp(throttle * Multiplyer, minP, maxP);
    EngineSoundS->setPitch(blend(EngineSoundS->pitch(), wanted, gameClock().delta() * kPitchRate));
}

void CarControllerRace::onAfterFrame() {
    // The sign comes from the pedal and not from the motion: a truck rolling back with the gas
    // down has a positive speed.
    speed = glm::length(body_->velocity) * (pedal() == Pedal::Brake ? -1.0f : 1.0f);

    const bool timeRuns = gameClock().scale > 0;
    EngineSoundS->setEnabled(timeRuns);
    if (tracks) tracks->setEnabled(timeRuns && std::abs(speed) > kCreepingSpeed);
}

Ref<CarControllerRace> playersCar() {
    const Ref<Object> truck = world().tagged(kPlayerTag);
    return truck ? truck->find<CarControllerRace>() : nullptr;
}

void UpgradeLoader::describe(Schema& schema) {
    FIELDS(carID, CarControllerRace, engineUpgrade, speedUpgrade, rotateUpgrade, fuelUpgrade);
}

void UpgradeLoader::onCreate() {
    // The stored upgrade level of this car picks each value from its list.
    CarControllerRace->motorPower = engineUpgrade.stored(race::Engine.get(carID));
    CarControllerRace->maxSpeed = speedUpgrade.stored(race::Speed.get(carID));
    CarControllerRace->RotateForce = rotateUpgrade.stored(race::Suspension.get(carID));
    // FuelTime is the wait between sips, so a larger value makes the same tank last longer.
    world().first<GameManager>()->FuelTime = fuelUpgrade.stored(race::Fuel.get(carID));
}

void CarInput::describe(Schema& schema) {
    FIELDS(CarSound);
    HANDLERS(Gas, Brake, ReleaseGasBrake);
}

Routine CarInput::findCar() {
    co_await seconds(0.3f);
    CarControllerRace = playersCar();
    if (CarControllerRace) CarControllerRace->HoriTemp = held_;  // an eager finger need not press again
}

void CarInput::press(float direction) {
    // Kept even without a car, for findCar to hand over.
    held_ = direction;
    if (CarControllerRace) CarControllerRace->HoriTemp = direction;
    if (CarSound) CarSound->play();
}

void CarInput::ReleaseGasBrake() {
    // Cleared as well, or findCar would hand over a press that has ended.
    held_ = 0;
    if (CarControllerRace) CarControllerRace->GasBrakeRelease();
    if (CarSound) CarSound->stop();
}

}  // namespace tt

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"

namespace tt {

class chain;

inline constexpr std::string_view kPlayerTag = "Player";

// Drives a race truck. A rival, tagged "food", holds its own gas down.
class CarControllerRace : public Behaviour {
public:
    Ref<Object> centerOfMass;
    Ref<WheelJoint> motorWheel;
    float speed = 0;  // negative while reverse is held, whichever way it rolls
    bool isGrounded = false;
    float groundDistance = 2.1f;
    float motorPower = 1400;  // the motor speed to steer toward, in degrees a second
    float decelerationSpeed = 0.3f;
    float maxSpeed = 14;
    float RotateForce = 140;  // the torque with which gas and brake tilt the truck
    Ref<AudioSource> EngineSoundS;
    bool isMobile = false;  // false: only the keys drive it
    Ref<ParticleSystem> wheelParticle;
    Ref<Object> particlePosition;
    bool useSmoke = false;
    Ref<ParticleSystem> smoke;
    float smokeTargetSpeed = 17;  // it smokes below this speed
    float cameraDistance = 15;
    float Multiplyer = 3, minP = 1, maxP = 2.4f;  // the engine's pitch under gas, and its limits
    float HoriTemp = 0;                           // 1 gas, -1 brake and reverse
    Ref<chain> tracks;                            // flipped while it moves

    void describe(Schema& schema) override;

    void Acceleration() { HoriTemp = 1; }
    void Brake() { HoriTemp = -1; }
    void GasBrakeRelease() { HoriTemp = 0; }
    void EngineSoundMin();     // lets the pitch sink a little
    void EngineSoundEditor();  // tunes the pitch by the keys alone

    void onStart() override;
    void onPhysicsStep() override;
    void onAfterFrame() override;

private:
    enum class Pedal { None, Gas, Brake };

    void onCreate() override;
    Pedal pedal() const;
    void steerMotor(float toward, float rate);
    void raiseDust();
    void Rotate();
    void EngineSoundMobile();
    void tuneEngine(float throttle);
    Routine RaycCast();

    Ref<Body> body_;
    bool isRival_ = false;
    float powerTemp_ = 0;  // motorPower, while it is not cut for speeding
};

// The truck tagged "Player"; absent until the race has begun.
Ref<CarControllerRace> playersCar();

// Gives its truck the upgrades that were bought for it. Each list is by level, from none.
class UpgradeLoader : public Component {
public:
    int carID = 0;
    Ref<tt::CarControllerRace> CarControllerRace;
    List<float> engineUpgrade, speedUpgrade, rotateUpgrade, fuelUpgrade;

    void describe(Schema& schema) override;

private:
    void onCreate() override;
};

// Passes the pedals on to the player's truck.
class CarInput : public Behaviour {
public:
    Ref<tt::CarControllerRace> CarControllerRace;
    Ref<AudioSource> CarSound;

    void describe(Schema& schema) override;

    void Gas() { press(1); }
    void Brake() { press(-1); }
    void ReleaseGasBrake();

    void onStart() override { start(findCar()); }

private:
    void press(float direction);
    Routine findCar();

    float held_ = 0;
};

}  // namespace tt

#pragma once

#include "engine/scene/object.h"

namespace tt {

// Lets gravity, forces and collisions move its object. Its shape is that of the solid colliders on the
// object and under it; it may have none. When code or a tween moves the object, the body goes with it.
class Body : public Component {
public:
    float gravityScale = 1;
    float mass = 1;
    Vec2 centreOfMass{0};      // in the object's own units
    bool isKinematic = false;  // only code moves it
    bool canTurn = true;
    Vec2 velocity{0};  // units a second
    float spin = 0;    // degrees a second, anticlockwise
    float drag = 0, spinDrag = 0.05f;

    void describe(Schema& schema) override;

    void addImpulse(Vec2 impulse) { velocity += impulse / mass; }
    // These two act during the next step.
    void addForce(Vec2 force) { force_ += force; }
    void addTorque(float torque) { torque_ += torque; }

protected:
    void onEnable() override;

private:
    friend class Simulation;

    Vec2 force_{0};
    float torque_ = 0;
};

struct Motor {
    float speed = 0;  // degrees a second, anticlockwise
    float maxTorque = 0;

    void describe(Schema& schema);
};

// Hangs the body of its own object under a chassis, on a spring, where it stands when both first move.
class WheelJoint : public Component {
public:
    Ref<Body> chassis;
    float frequency = 4;   // of the spring with the wheel alone on it, in hertz
    float damping = 0.7f;  // 1 does not swing at all
    float travel = 0.5f;   // world units up and down
    Motor motor;
    Ref<WheelJoint> drivenBy;  // a wheel whose motor turns this one too
    float gearing = 1;         // its turns for each turn of that motor

    void describe(Schema& schema) override;

protected:
    void onEnable() override;
};

}  // namespace tt

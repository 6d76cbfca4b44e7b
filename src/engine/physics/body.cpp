/*
 * Names the fields that scenes can set on bodies, motors and wheel joints, and enlists each body
 * and joint with the physics when it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace tt {

void Body::describe(Schema& schema) {
    FIELDS(gravityScale, mass, centreOfMass, isKinematic, canTurn, velocity, spin, drag, spinDrag);
}

void Body::onEnable() {
    physics().enlist(*this);
}

void Motor::describe(Schema& schema) {
    FIELDS(speed, maxTorque);
}

void WheelJoint::describe(Schema& schema) {
    FIELDS(chassis, frequency, damping, travel, motor, drivenBy, gearing);
}

void WheelJoint::onEnable() {
    physics().enlist(*this);
}

}  // namespace tt

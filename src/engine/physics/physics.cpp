/*
 * Runs a step of physics in two halves and holds the list of live colliders that both read. The
 * solver's collisions are told before the triggers are swept, so the triggers see the places and
 * switches that the collision handlers left behind.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact.h"
#include "engine/physics/simulation.h"
#include "engine/physics/triggers.h"
#include "engine/scene/registry.h"

namespace tt {

Physics::Physics() : simulation_(std::make_unique<Simulation>()), triggers_(std::make_unique<Triggers>()) {}

Physics::~Physics() = default;

void Physics::step(float seconds) {
    if (seconds <= 0) return;
    // The list is complete before the first handler runs, so handlers may switch colliders on or
    // off meanwhile.
    for (const Meeting& collision : simulation_->step(seconds, colliders_)) {
        collision.tell(&Behaviour::onCollisionEnter);
    }
    triggers_->step(colliders_);
}

std::optional<RayHit> Physics::raycast(Vec2 from, Vec2 direction, float length, int ignoredGroup) const {
    // Only the heading of the direction counts: (3, 4) with length 10 ends the ray (6, 8) from its
    // start.
    return simulation_->raycast(from, from + glm::normalize(direction) * length, ignoredGroup);
}

std::uint64_t Physics::enlist(Collider& collider) {
    colliders_.push_back(&collider);
    // Counting starts at 1, as 0 means off.
    return ++turns_;
}

void Physics::dismiss(Collider& collider) {
    std::erase(colliders_, &collider);
}

void Physics::enlist(Body& body) {
    simulation_->add(body);
}

void Physics::enlist(WheelJoint& joint) {
    simulation_->add(joint);
}

void registerPhysics(Registry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<DeepBoxCollider>("DeepBoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<PolygonCollider>("PolygonCollider");
    registry.add<GroundCollider>("GroundCollider");
    registry.add<Body>("Body");
    registry.add<WheelJoint>("WheelJoint");
    registry.add<Contact>("Contact");
}

}  // namespace tt

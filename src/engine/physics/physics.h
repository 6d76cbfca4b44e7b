#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace tt {

class Body;
class Registry;
class Simulation;
class Triggers;
class WheelJoint;

struct RayHit {
    Ref<Object> object;
    Vec2 point, normal;
};

// Moves the bodies and reports contacts. Two solid colliders collide if one is part of a body; two
// colliders of which one is a trigger need no body to meet.
class Physics {
public:
    Physics();
    ~Physics();

    // Moves the bodies, then tells of collisions, then of triggers. Nothing happens while time stands still.
    void step(float seconds);

    // All that are live, in the order in which they were switched on.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // The nearest solid collider along the ray, as of the last step.
    std::optional<RayHit> raycast(Vec2 from, Vec2 direction, float length, int ignoredGroup = 0) const;

    // For the components.
    std::uint64_t enlist(Collider& collider);
    void dismiss(Collider& collider);
    void enlist(Body& body);
    void enlist(WheelJoint& joint);

private:
    std::vector<Collider*> colliders_;
    std::uint64_t turns_ = 0;
    std::unique_ptr<Simulation> simulation_;
    std::unique_ptr<Triggers> triggers_;
};

Physics& physics();

void registerPhysics(Registry& registry);

}  // namespace tt

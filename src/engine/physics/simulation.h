#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/meeting.h"
#include "engine/physics/physics.h"

class b2Body;
class b2Fixture;
class b2WheelJoint;
class b2World;

namespace tt {

// Mirrors the live bodies, joints and solid colliders in Box2D. The components stay plain data: each step
// copies them in, runs the solver and copies the motion back.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void add(Body& body);
    void add(WheelJoint& joint);

    // Returns the collisions that began.
    std::vector<Meeting> step(float seconds, const std::vector<Collider*>& colliders);
    std::optional<RayHit> raycast(Vec2 from, Vec2 to, int ignoredGroup) const;

private:
    struct Pose {
        Vec2 at{0};
        float degrees = 0;

        static Pose of(const Object& object) { return {object.position(), object.rotation().z}; }
        bool operator==(const Pose&) const = default;
    };
    struct Mover {
        Ref<Body> body;
        b2Body* twin = nullptr;
        Pose left = {};            // where the last step left the object
        float inertiaPerMass = 0;  // 0 until it has been worked out for its present shape
    };
    struct Solid {
        Ref<Collider> collider;
        std::uint64_t turn = 0;
        b2Body* carrier = nullptr;
        b2Fixture* twin = nullptr;
        Matrix onCarrier{1};
    };
    struct Axle {
        Ref<WheelJoint> joint;
        b2WheelJoint* twin = nullptr;
    };

    Mover* moverOf(const Object& object);
    b2Body* carrierOf(const Object& object);
    void dropWhatIsGone();
    void placeMovers();
    void shapeSolids(const std::vector<Collider*>& colliders);
    void unshape(Solid& solid);
    void reweigh(const b2Body* carrier);
    void pushMotion(Mover& mover);
    void driveAxles();
    void pullMotion();
    Collider* colliderOf(const b2Fixture* fixture) const;

    std::unique_ptr<b2World> world_;
    b2Body* scenery_;            // carries the solids that belong to no body
    std::vector<Mover> movers_;  // parents before their children
    std::vector<Solid> solids_;
    std::vector<Axle> axles_;
};

}  // namespace tt

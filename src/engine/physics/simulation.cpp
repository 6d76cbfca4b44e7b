/*
 * Keeps a Box2D world in line with the components, steps it and writes the motion back to bodies
 * and objects. The stages of a step build on each other: twins of what is gone are destroyed,
 * bodies are placed, solids are fixed to the body that carries them, masses and forces are pushed,
 * and axles are driven. Only then does the solver run, and its result is pulled back before the
 * collisions are returned. Raycasts between steps see the shapes as the last step placed them.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace tt {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityRounds = 8, kPositionRounds = 3;
constexpr float kSamePlace = 0.01f;
constexpr float kSmallestSolid = 0.02f;  // Box2D cannot make a polygon of less

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

template <class T>
bool isLive(const Ref<T>& component) {
    return component && component->isLive();
}

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

bool nearlyEqual(const Matrix& a, const Matrix& b) {
    const Matrix gap = a - b;
    // Adds up how far the two axes and the origin have shifted, so a turn or a stretch counts as
    // well as a move.
    return glm::length(gap[0]) + glm::length(gap[1]) + glm::length(gap[2]) < kSamePlace;
}

// From the object's own units to those of the Box2D body that carries it.
Matrix placementOn(const b2Body& carrier, const Object& object) {
    // Undoes the carrier's position, then its angle. With a carrier at (5, 0) turned by 90
    // degrees, an object at (5, 2) lands on (2, 0). The scale stays in, since a Box2D body has
    // none.
    Matrix unturned = object.worldMatrix();
    unturned[2] -= Vec3(fromBox(carrier.GetPosition()), 0);
    return placement(Vec3(0), {0, 0, -glm::degrees(carrier.GetAngle())}, Vec3(1)) * unturned;
}

b2Fixture* attach(b2Body& carrier, const Collider& collider, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // The density only shows how the shapes spread their weight; pushMotion replaces the mass that
    // follows from it.
    definition.density = 1;
    definition.friction = collider.friction;
    definition.restitution = collider.bounce;
    // Box2D never lets two fixtures with the same negative index collide, so group 3 becomes -3,
    // while 0 leaves the default filter in charge.
    definition.filter.groupIndex = static_cast<int16>(-collider.group);
    return carrier.CreateFixture(&definition);
}

b2Fixture* attachGround(b2Body& carrier, const GroundCollider& ground, const Matrix& placement) {
    std::vector<b2Vec2> line;  // right to left, which makes the upper side the solid one
    for (int i = ground.pointCount() - 1; i >= 0; --i) {
        line.push_back(toBox(transformed(placement, ground.point(i))));
    }
    b2ChainShape chain;
    // The two extra points continue the line level beyond its ends. Box2D does not collide with
    // them but uses them to smooth the contact at the end points.
    chain.CreateChain(line.data(), ground.pointCount(), line.front() + b2Vec2(1, 0),
                      line.back() - b2Vec2(1, 0));
    return attach(carrier, ground, chain);
}

b2Fixture* attachCollider(b2Body& carrier, const Collider& collider, const Matrix& placement) {
    const Vec2 size =
        collider.localBounds().size() * Vec2(glm::length(placement[0]), glm::length(placement[1]));
    // The solid then stays listed without a fixture, and is tried again once its placement or
    // carrier changes.
    if (std::min(size.x, size.y) < kSmallestSolid) return nullptr;
    if (const auto* ground = dynamic_cast<const GroundCollider*>(&collider)) {
        return attachGround(carrier, *ground, placement);
    }

    Outline outline;
    collider.trace(placement, {}, outline);
    std::vector<b2Vec2> corners;
    for (const Vec2 point : outline.points) corners.push_back(toBox(point));
    // A single point with a radius is how a circle is traced.
    if (corners.size() == 1) {
        b2CircleShape circle;
        circle.m_p = corners.front();
        circle.m_radius = outline.radius;
        return attach(carrier, collider, circle);
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return attach(carrier, collider, polygon);
}

float inertiaPerMassOf(b2Body& twin) {
    // Box2D reports no inertia for a body that may not turn, so the lock comes off before
    // measuring; pushMotion sets it again.
    twin.SetFixedRotation(false);
    twin.ResetMassData();
    // Without fixtures there is nothing to measure. The result must not be 0, which pushMotion
    // reads as not yet worked out.
    if (twin.GetInertia() <= 0) return 1;
    // Box2D gives the inertia about the body's origin; taking off the squared distance to the
    // centre leaves that about the centre. A unit box centred at (2, 0) gives 1/6 + 4 - 4 = 1/6.
    return twin.GetInertia() / twin.GetMass() - twin.GetLocalCenter().LengthSquared();
}

b2WheelJoint* hang(b2Body& wheel, b2Body& chassis, const WheelJoint& joint) {
    b2WheelJointDef definition;
    // The wheel slides along the chassis's own upward direction, through the place where the wheel
    // is now.
    definition.Initialize(&chassis, &wheel, wheel.GetPosition(), chassis.GetWorldVector({0, 1}));
    // The conversion from frequency and damping ratio uses the masses of both bodies, so
    // pushMotion must have set them before.
    b2LinearStiffness(definition.stiffness, definition.damping, joint.frequency, joint.damping, &chassis,
                      &wheel);
    definition.enableLimit = definition.enableMotor = true;
    definition.lowerTranslation = -joint.travel;
    definition.upperTranslation = joint.travel;
    return static_cast<b2WheelJoint*>(wheel.GetWorld()->CreateJoint(&definition));
}

struct CollisionList : b2ContactListener {
    std::vector<std::pair<b2Fixture*, b2Fixture*>> begun;

    void BeginContact(b2Contact* contact) override {
        // The world is locked during this call, so the fixtures are only noted; step turns them
        // into colliders afterwards.
        begun.emplace_back(contact->GetFixtureA(), contact->GetFixtureB());
    }
};

struct NearestHit : b2RayCastCallback {
    int ignoredGroup = 0;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{}, normal{};

    float ReportFixture(b2Fixture* hit, const b2Vec2& at, const b2Vec2& facing, float fraction) override {
        constexpr float kLookFurther = -1;
        if (ignoredGroup != 0 && hit->GetFilterData().groupIndex == -ignoredGroup) return kLookFurther;
        fixture = hit;
        point = at;
        normal = facing;
        // Cuts the ray off at this hit: after one at 0.6 of the way only nearer ones are reported,
        // so the last one kept is the nearest.
        return fraction;
    }
};

}  // namespace

Simulation::Simulation() : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);  // nothing here is both small and fast
    // A default body is static, unturned and at the origin, so placements on the scenery equal
    // those in the world.
    const b2BodyDef fixed;
    scenery_ = world_->CreateBody(&fixed);
}

Simulation::~Simulation() = default;

void Simulation::add(Body& body) {
    // A body switched off and on again between two steps still has its mover and keeps it.
    if (moverOf(body.object())) return;
    const int depth = depthOf(body.object());
    // Goes in before the first deeper one: among depths 0, 1, 2 a new 1 lands before the 2. Thus
    // pullMotion writes a parent before its children.
    const auto deeper = std::find_if(movers_.begin(), movers_.end(), [&](const Mover& mover) {
        return mover.body && depthOf(mover.body->object()) > depth;
    });
    movers_.insert(deeper, {body});
}

void Simulation::add(WheelJoint& joint) {
    const auto isIt = [&](const Axle& axle) { return axle.joint.orNull() == &joint; };
    if (std::none_of(axles_.begin(), axles_.end(), isIt)) axles_.push_back({joint});
}

std::vector<Meeting> Simulation::step(float seconds, const std::vector<Collider*>& colliders) {
    dropWhatIsGone();
    placeMovers();
    shapeSolids(colliders);
    // Without bodies nothing can collide, but the solids had to be shaped first so that raycasts
    // find them.
    if (movers_.empty()) return {};
    for (Mover& mover : movers_) pushMotion(mover);
    driveAxles();

    CollisionList list;
    world_->SetContactListener(&list);
    world_->Step(seconds, kVelocityRounds, kPositionRounds);
    // The list is local to this call, so the world must not keep a pointer to it.
    world_->SetContactListener(nullptr);
    pullMotion();

    std::vector<Meeting> collisions;
    for (const auto& [a, b] : list.begun) collisions.emplace_back(*colliderOf(a), *colliderOf(b));
    // Ground begins a contact for each slope touched, so one pair can be listed several times.
    // Sorting puts the copies side by side, as unique needs, and makes the order that of switching
    // on.
    std::sort(collisions.begin(), collisions.end());
    collisions.erase(std::unique(collisions.begin(), collisions.end()), collisions.end());
    return collisions;
}

std::optional<RayHit> Simulation::raycast(Vec2 from, Vec2 to, int ignoredGroup) const {
    NearestHit nearest;
    nearest.ignoredGroup = ignoredGroup;
    // Box2D does not accept a ray without length.
    if (from != to) world_->RayCast(&nearest, toBox(from), toBox(to));
    const Collider* collider = nearest.fixture ? colliderOf(nearest.fixture) : nullptr;
    if (!collider) return std::nullopt;
    return RayHit{collider->object(), fromBox(nearest.point), fromBox(nearest.normal)};
}

Simulation::Mover* Simulation::moverOf(const Object& object) {
    for (Mover& mover : movers_) {
        if (mover.body && &mover.body->object() == &object) return &mover;
    }
    return nullptr;
}

// Climbs to the nearest ancestor with a body, so colliders on children become part of their
// parent's body.
b2Body* Simulation::carrierOf(const Object& object) {
    if (const Mover* mover = moverOf(object)) return mover->twin;
    return object.parent() ? carrierOf(*object.parent()) : scenery_;
}

Collider* Simulation::colliderOf(const b2Fixture* fixture) const {
    for (const Solid& solid : solids_) {
        if (solid.twin == fixture) return solid.collider.orNull();
    }
    return nullptr;
}

void Simulation::dropWhatIsGone() {
    std::erase_if(axles_, [&](const Axle& axle) {
        if (!isLive(axle.joint) && axle.twin) world_->DestroyJoint(axle.twin);
        return !isLive(axle.joint);
    });
    std::erase_if(solids_, [&](Solid& solid) {
        // A collider that went off and on again has a new turn, so its old solid goes and
        // shapeSolids makes another.
        const bool isGone =
            !solid.collider || solid.collider->turn() != solid.turn || solid.collider->isTrigger;
        if (isGone) unshape(solid);
        return isGone;
    });
    std::erase_if(movers_, [&](const Mover& mover) {
        if (isLive(mover.body)) return false;
        // Box2D takes a body's joints and fixtures with it.
        for (Axle& axle : axles_) {
            if (axle.twin && (axle.twin->GetBodyA() == mover.twin || axle.twin->GetBodyB() == mover.twin)) {
                // The axle itself stays listed, and driveAxles hangs it again once both bodies
                // exist.
                axle.twin = nullptr;
            }
        }
        std::erase_if(solids_, [&](const Solid& solid) { return solid.carrier == mover.twin; });
        if (mover.twin) world_->DestroyBody(mover.twin);
        return true;
    });
}

void Simulation::placeMovers() {
    for (Mover& mover : movers_) {
        const Pose pose = Pose::of(mover.body->object());
        // An object still where the last step left it has not been moved from outside, so its twin
        // keeps its own, unrounded transform.
        if (mover.twin && pose == mover.left) continue;
        if (!mover.twin) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            mover.twin = world_->CreateBody(&definition);
        }
        mover.twin->SetTransform(toBox(pose.at), glm::radians(pose.degrees));
    }
}

void Simulation::shapeSolids(const std::vector<Collider*>& colliders) {
    for (Collider* collider : colliders) {
        if (collider->isTrigger) continue;
        const auto known = std::find_if(solids_.begin(), solids_.end(),
                                        [&](const Solid& solid) { return solid.turn == collider->turn(); });
        Solid& solid =
            known != solids_.end() ? *known : solids_.emplace_back(Solid{collider, collider->turn()});

        b2Body* carrier = carrierOf(collider->object());
        const Matrix onCarrier = placementOn(*carrier, collider->object());
        // Compares with the placement last shaped, not that of the last step, so slow creeping
        // adds up until the solid is refitted. A solid that rides along with its body keeps its
        // fixture.
        if (carrier == solid.carrier && nearlyEqual(onCarrier, solid.onCarrier)) continue;
        // Must come before the carrier changes, since the old fixture is destroyed through its old
        // carrier.
        unshape(solid);
        solid.carrier = carrier;
        solid.onCarrier = onCarrier;
        solid.twin = attachCollider(*carrier, *collider, onCarrier);
        reweigh(carrier);
    }
}

void Simulation::unshape(Solid& solid) {
    if (!solid.twin) return;
    solid.carrier->DestroyFixture(std::exchange(solid.twin, nullptr));
    reweigh(solid.carrier);
}

void Simulation::reweigh(const b2Body* carrier) {
    for (Mover& mover : movers_) {
        // Makes pushMotion measure again. For the scenery no mover matches, and nothing happens.
        if (mover.twin == carrier) mover.inertiaPerMass = 0;
    }
}

void Simulation::pushMotion(Mover& mover) {
    Body& body = *mover.body;
    b2Body& twin = *mover.twin;
    twin.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    if (body.isKinematic) {
        body.velocity = Vec2(0);
        body.spin = mover.inertiaPerMass = 0;
    } else {
        if (mover.inertiaPerMass == 0) mover.inertiaPerMass = inertiaPerMassOf(twin);
        const b2Vec2 centre = toBox(body.centreOfMass * Vec2(body.object().worldScale()));
        // Box2D expects inertia about the origin, so the offset of the chosen centre is added
        // back: mass 2, 0.5 per mass and a centre at (0, -1) give 2 * (0.5 + 1) = 3.
        const b2MassData weight{body.mass, centre,
                                body.mass * (mover.inertiaPerMass + centre.LengthSquared())};
        // Changing the lock makes Box2D recompute the mass from the fixtures, so the wanted mass
        // is set after it.
        twin.SetFixedRotation(!body.canTurn);
        twin.SetMassData(&weight);
    }
    twin.SetGravityScale(body.gravityScale);
    twin.SetLinearDamping(body.drag);
    twin.SetAngularDamping(body.spinDrag);
    twin.SetLinearVelocity(toBox(body.velocity));
    twin.SetAngularVelocity(glm::radians(body.spin));
    // Force and torque are emptied as they are handed over, so each push acts for one step only.
    twin.ApplyForceToCenter(toBox(std::exchange(body.force_, Vec2(0))), true);
    twin.ApplyTorque(std::exchange(body.torque_, 0.0f), true);
}

void Simulation::driveAxles() {
    for (Axle& axle : axles_) {
        const WheelJoint& joint = *axle.joint;
        if (!axle.twin) {
            const Mover* wheel = moverOf(joint.object());
            const Mover* chassis = joint.chassis ? moverOf(joint.chassis->object()) : nullptr;
            // Tries again each step until both ends have a body.
            if (!wheel || !chassis || wheel == chassis) continue;
            axle.twin = hang(*wheel->twin, *chassis->twin, joint);
        }
        const Motor& motor = joint.drivenBy ? joint.drivenBy->motor : joint.motor;
        axle.twin->SetMotorSpeed(glm::radians(motor.speed * joint.gearing));
        // Gearing trades torque for speed: at 2, a motor with speed 100 and torque 20 turns the
        // wheel at 200 with at most 10.
        axle.twin->SetMaxMotorTorque(motor.maxTorque / joint.gearing);
    }
}

void Simulation::pullMotion() {
    for (Mover& mover : movers_) {
        Body& body = *mover.body;
        if (body.isKinematic) continue;
        b2Body& twin = *mover.twin;
        body.velocity = fromBox(twin.GetLinearVelocity());
        body.spin = glm::degrees(twin.GetAngularVelocity());

        Object& object = body.object();
        object.setPosition({fromBox(twin.GetPosition()), object.position().z});
        // Writes the angle only if it changed, so an object that did not turn keeps its exact
        // degrees.
        if (twin.GetAngle() != glm::radians(object.rotation().z)) {
            object.setRotation({Vec2(object.rotation()), signedAngle(glm::degrees(twin.GetAngle()))});
        }
    }
    // Waits until all objects are written, since moving a parent can shift its children.
    for (Mover& mover : movers_) mover.left = Pose::of(mover.body->object());
}

}  // namespace tt

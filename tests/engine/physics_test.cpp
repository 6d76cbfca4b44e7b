/*
 * Runs small scenes written as JSON through the physics engine and compares what behaviours hear,
 * where bodies end up and what rays hit with worked-out values. The fixture opens a scene, a test
 * changes its objects, and the game is then stepped. Contact handlers append to one shared string,
 * which the fixture empties before the frames it measures, so a comparison covers those frames
 * alone.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "support/test_game.h"

namespace tt {
namespace {

// Writes each contact into one diary: "a>b" for an enter, "a=b" a stay, "a<b" an exit, "a!b" a collision.
struct Diarist : Behaviour {
    // Static, so entries of several objects land in one string and their order across objects can
    // be compared.
    static inline std::string diary;
    bool closes = false;  // the other's collider, on an enter

    // Scenes use the names given here: "closes" as a field, "Diarist.handed" as a contact action.
    void describe(Schema& schema) override {
        FIELDS(closes);
        HANDLERS(handed);
    }
    void handed(Ref<Object> own, Ref<Object> other) { diary += own->name() + "+" + other->name() + " "; }
    void note(char sign, Ref<Object> other) { diary += object().name() + sign + other->name() + " "; }

    void onTriggerEnter(Ref<Object> other) override {
        note('>', other);
        if (closes) other->get<Collider>().disable();
    }
    void onTriggerStay(Ref<Object> other) override { note('=', other); }
    void onTriggerExit(Ref<Object> other) override { note('<', other); }
    void onCollisionEnter(Ref<Object> other) override { note('!', other); }
};

struct PhysicsTest : testing::Test {
    TestGame game;

    // Takes the inside of a JSON array, commas included. The behaviour is registered before the
    // start because the scene refers to it by name.
    void open(const std::string& objects) {
        game.registerMore = [](Registry& registry) { registry.add<Diarist>("Diarist"); };
        game.addScene("bench", R"({"objects": [)" + objects + "]}");
        game.start("bench");
    }
    // Drops whatever was noted before these frames, so a change made between two calls is judged
    // by its effect on the next step.
    std::string heardIn(int frames = 1) {
        Diarist::diary.clear();
        game.step(frames);
        return Diarist::diary;
    }
};

TEST_F(PhysicsTest, TriggersEnterStayAndExit) {
    open(R"({"name": "a", "BoxCollider": {}, "Diarist": {}},
            {"name": "b", "at": [3, 0], "BoxCollider": {}, "Diarist": {}})");
    Object& b = game["b"];
    // The rows build on each other: each starts from the state the row before left. Switching a
    // collider off brings no exit, and switching it on again counts as a new enter.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* heard;
    } steps[] = {
        {"apart", [] {}, ""},
        {"brought together",
         [&] {
             // The boxes are one unit wide, so centres 0.9 apart overlap by 0.1, while 1.1 leaves
             // a gap.
             b.setPosition({0.9f, 0, 0});
         },
         "a>b b>a a=b b=a "},
        {"left there", [] {}, "a=b b=a "},
        {"switched off", [&] { b.get<Collider>().disable(); }, ""},
        {"switched on", [&] { b.get<Collider>().enable(); }, "a>b b>a a=b b=a "},
        {"hidden and shown in one frame", [&] { b.hide(), b.show(); }, "a>b b>a a=b b=a "},
        {"its behaviour disabled", [&] { b.get<Diarist>().disable(); }, "a=b "},
        {"taken away",
         [&] {
             // The behaviour of b is still disabled from the row before, so a alone writes the
             // exit.
             b.setPosition({1.1f, 0, 0});
         },
         "a<b "},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(heardIn(), step.heard) << step.what;
    }
}

TEST_F(PhysicsTest, AColliderClosedByAHandlerHearsNoMoreInThatStep) {
    open(R"({"name": "a", "BoxCollider": {}, "Diarist": {"closes": true}},
            {"name": "b", "at": [0.8, 0], "BoxCollider": {}, "Diarist": {}},
            {"name": "c", "at": [1.6, 0], "BoxCollider": {}, "Diarist": {}})");
    // b overlaps both neighbours by 0.2. Once a has closed it, neither its own enter nor anything
    // between b and c may follow, in this frame or the next.
    EXPECT_EQ(heardIn(2), "a>b ");
}

TEST_F(PhysicsTest, ShapesMeetWhereTheyAreDrawn) {
    // A U whose walls run from 2 to 3 on either side of a hollow. Box a sits in the hollow
    // untouched, though a convex outline round the same points would hit it. Moved by 2, the left
    // wall spans -1 to 0 and meets the box.
    const std::string cup =
        R"("PolygonCollider": {"points": [[-3,-3],[3,-3],[3,3],[2,3],[2,-2],[-2,-2],[-2,3],[-3,3]]})";
    // Each is set against a one-unit box at the origin. At 1.1, 0 the turned box reaches in to 1.1
    // - 0.71 = 0.39, inside a's 0.5; at 1.1, 1.1 its flat side faces a's corner and stays clear.
    // The mirrored parent puts its child at 3 - 2 = 1, two units wide.
    const struct {
        std::string other;
        bool meets;
    } cases[] = {
        {R"("at": [1.1, 0], "angle": 45, "BoxCollider": {})", true},
        {R"("at": [1.1, 1.1], "angle": 45, "BoxCollider": {})", false},
        {R"("at": [0.9, 0.9], "CircleCollider": {})", false},
        {R"("at": [0.9, 0.9], "scale": 2, "CircleCollider": {})", true},
        {R"("at": [3, 0], "scale": [-2, 1], "children": [{"at": [1, 0], "BoxCollider": {}}])", true},
        {R"("at": [3, 0], "angle": [0, 180, 0], "BoxCollider": {"offset": [-3, 0]})", false},
        {cup, false},
        {cup + R"(, "at": [2, 0])", true},
        {cup + R"(, "at": [25, 0], "scale": 10)", true},
        {R"("BoxCollider": {"group": 1})", false},
        {R"("at": [0, 0, 1], "DeepBoxCollider": {"depth": 3})", true},
        {R"("at": [0, 0, 2], "DeepBoxCollider": {"depth": 3})", false},
        {R"("at": [-4, 0], "GroundCollider": {"spacing": 4, "heights": [5, -2, 5]})", false},
        {R"("at": [-4, 0], "GroundCollider": {"spacing": 4, "heights": [0, 3, 0]})", true},
    };
    for (const auto& each : cases) {
        open(R"({"name": "a", "BoxCollider": {"group": 1}, "Diarist": {}}, {)" + each.other + "}");
        EXPECT_EQ(!heardIn().empty(), each.meets) << each.other;
    }
}

TEST_F(PhysicsTest, ContactRulesFilterAndHandOverBothObjects) {
    open(R"({"name": "desk", "Diarist": {}},
            {"name": "tool", "BoxCollider": {}, "Contact": {"rules": [
                {"tag": "mud", "actions": "Diarist.handed"},
                {"when": "stay", "name": "leaf", "actions": "Diarist.handed"}]}},
            {"name": "spot", "tag": "mud", "BoxCollider": {}},
            {"name": "leaf", "BoxCollider": {}})");
    // A rule without "when" acts on the enter, once; the stay rule acts in both frames. The
    // handler is found on desk although tool carries the rules.
    EXPECT_EQ(heardIn(2), "tool+spot tool+leaf tool+leaf ");
}

TEST_F(PhysicsTest, ABodyAddedLaterFliesAndFollowsItsObject) {
    open(R"({"name": "shelf", "scale": 0.5, "children": [{"name": "brick"}]})");
    Object& brick = game["brick"];
    // The half-size parent must not shrink the flight: 4 units across in a second, while 5 upwards
    // is used up by a pull of about 10, as 5 - 10 / 2 = 0.
    brick.add<Body>().addImpulse({4, 5});
    game.wait(1);
    EXPECT_NEAR(brick.position().x, 4, 0.01);
    EXPECT_NEAR(brick.position().y, 0, 0.1);

    brick.setPosition({20, 20, 0});
    game.step();
    // The speed kept from the impulse adds about 4 / 60 = 0.07 in this step, hence the tolerance.
    EXPECT_NEAR(brick.position().x, 20, 0.1);

    brick.get<Body>().isKinematic = true;
    const Vec3 held = brick.position();
    game.wait(1);
    EXPECT_EQ(brick.position(), held);
}

TEST_F(PhysicsTest, AForceActsForOneStepOnly) {
    open(R"({"name": "puck"})");
    Body& puck = game["puck"].add<Body>();
    puck.gravityScale = 0;
    puck.mass = 2;
    puck.addForce({120, 0});
    game.step();
    const float pushed = puck.velocity.x;
    EXPECT_NEAR(pushed, 120 / puck.mass / 60, 0.01);  // one step of a 60th of a second
    // The force gave 120 / 2 / 60 = 1 in the first step. A force that lingered would make it 2
    // here.
    game.step();
    EXPECT_NEAR(puck.velocity.x, pushed, 1e-4);
}

TEST_F(PhysicsTest, ABodyMovedByCodeReportsACollisionOnce) {
    open(R"({"name": "car", "Body": {"gravityScale": 0}, "BoxCollider": {"isTrigger": false}, "Diarist": {}},
            {"name": "hurdle", "at": [2, 0], "BoxCollider": {"isTrigger": false}})");
    std::string heard;
    // The boxes touch once the car has gone 1 unit, near the 34th move of 0.03. The moves after
    // that keep pressing and must add no second entry.
    for (int i = 0; i < 40; ++i) {
        game["car"].translate({0.03f, 0, 0});
        heard += heardIn();
    }
    EXPECT_EQ(heard, "car!hurdle ");
}

TEST_F(PhysicsTest, MotorsTurnInDegreesASecondAndRaysFindTheGround) {
    // Colliders of one group ignore each other, so the wheels can overlap the cart's box, which is
    // in group 1 too.
    const std::string wheel =
        R"("Body": {}, "CircleCollider": {"isTrigger": false, "friction": 2, "group": 1})";
    open(R"({"name": "road", "at": [-10, 0], "GroundCollider": {"spacing": 50, "heights": [0, 0, 0]}},
            {"name": "cart", "at": [0, 1], "Body": {},
             "BoxCollider": {"size": [3, 0.5], "isTrigger": false, "group": 1}, "children": [
                {"name": "rear", "at": [-1, -0.5], )" +
         wheel + R"(,
                 "WheelJoint": {"chassis": "..", "motor": {"speed": -360, "maxTorque": 2}}},
                {"name": "front", "at": [1, -0.5], )" +
         wheel + R"(,
                 "WheelJoint": {"chassis": "..", "drivenBy": "rear"}}]})");
    game.wait(4);
    // One turn a second on a wheel of radius 0.5 covers 2 x 3.14 x 0.5 = 3.14 units, and a
    // negative speed rolls to the right.
    EXPECT_NEAR(game.get<Body>("cart").velocity.x, 3.14, 0.05);

    const Vec2 above = Vec2(game["cart"].position()) + Vec2(0, 5);
    EXPECT_EQ(physics().raycast(above, {0, -1}, 100)->object->name(), "cart");
    // The last argument leaves out group 1, so the ray passes the cart and its wheels and ends on
    // the road.
    EXPECT_NEAR(physics().raycast(above, {0, -1}, 100, 1)->point.y, 0, 0.01);
    EXPECT_FALSE(physics().raycast(above, {0, 1}, 100));

    game["cart"].destroy();
    game.step(2);
    // The wheels go with their parent, which leaves the road's collider.
    EXPECT_EQ(physics().colliders().size(), 1u);
}

}  // namespace
}  // namespace tt

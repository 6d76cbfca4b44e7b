/*
 * Builds a tiny scene for each case, starts tweens, clips or an animator on the object \"a\", lets
 * game time pass with wait() and compares the outcome with values worked out by hand. Moves are
 * linear unless told otherwise, so 0 to 6 in one second stands at 3 halfway. Punches and shakes
 * show up in the object's sway, apart from its own position and rotation.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "support/test_game.h"

namespace tt {
namespace {

struct Stage : TestGame {
    // `members` is spliced into the JSON of \"a\" after a comma, so it must hold at least one
    // member; the default is a harmless one. The parent at x 10 makes local and world positions
    // differ.
    explicit Stage(const std::string& members = R"("tag": "")") {
        addScene("stage", R"({"objects": [{"name": "p", "at": [10, 0], "children": [{"name": "a", )" +
                              members + R"(}]}, {"name": "flag", "hidden": true}]})");
        start("stage");
        a = (*this)["a"];
    }
    float x() const { return a->localPosition().x; }

    Ref<Object> a;
};

void moveToSix(Ref<Object> a) {
    tween::moveTo(a, {6, 0, 0}, 1);
}
// Its callback does nothing: the tween is there only to be found among the object's others.
void sweep(Ref<Object> a) {
    tween::value(a, 0, 1, 5, [](float) {});
}

TEST(Motion, TweensOfAKindReplaceEachOtherUnlessTheyAreTheSame) {
    // The second starts halfway through the first; x is read half a second later, and again after that.
    const struct {
        const char* second;
        void (*start)(Ref<Object>);
        float then, later;
    } cases[] = {
        {"the same", moveToSix, 6, 6},
        {"another target",
         [](Ref<Object> a) {
             // Replaces the first move and starts from 3: 0 halfway to -3.
             tween::moveTo(a, {-3, 0, 0}, 1);
         },
         0, -3},
        {"another time",
         [](Ref<Object> a) {
             // The 3 units left now take 1.5 seconds, so x gains 1 in each half second.
             tween::moveTo(a, {6, 0, 0}, 1.5f);
         },
         4, 5},
        {"in the world",
         [](Ref<Object> a) {
             // World 6 is local -4 under the parent at 10, and halfway from 3 to -4 is -0.5.
             tween::moveTo(a, {6, 0, 0}, 1, {.space = Space::World});
         },
         -0.5f, -4},
        {"from elsewhere",
         [](Ref<Object> a) {
             // Runs from 9 back to 3, where x stood when it was called: 6 halfway, then 3.
             tween::moveFrom(a, {9, 0, 0}, 1);
         },
         6, 3},
        {"another kind",
         [](Ref<Object> a) {
             // A punch leaves the local position alone, so the first move goes on to 6.
             tween::punchPosition(a, {5, 5, 0}, 2);
         },
         6, 6},
        {"a value", sweep, 6, 6},
        {"a stop", tween::stop, 3, 3},
        {"a pause", tween::pause, 3, 3},
    };
    for (const auto& c : cases) {
        Stage game;
        moveToSix(game.a);
        game.wait(0.5f);
        c.start(game.a);
        game.wait(0.5f);
        EXPECT_NEAR(game.x(), c.then, 1e-3) << c.second;
        game.wait(0.5f);
        EXPECT_NEAR(game.x(), c.later, 1e-3) << c.second;
    }
}

void bob(Ref<Object> a) {
    tween::punchPosition(a, {0, 0.1f, 0}, 1, {.loop = Loop::PingPong});
}
void bump(Ref<Object> a) {
    tween::punchRotation(a, {2, 2, 3}, 0.5f);
}
void jump(Ref<Object> a) {
    tween::punchPosition(a, {0, 1, 0}, 0.5f);
}
void wobble(Ref<Object> a) {
    tween::shakeRotation(a, {0, 0, 0.3f}, 1, {.loop = Loop::PingPong});
}
void jolt(Ref<Object> a) {
    tween::shakePosition(a, {0, 0.2f, 0}, 0.3f);
}
void backFromNine(Ref<Object> a) {
    tween::moveFrom(a, {9, 0, 0}, 1);
}
void turnAQuarter(Ref<Object> a) {
    tween::rotateTo(a, {0, 0, 90}, 1);
}
void turnOnce(Ref<Object> a) {
    tween::rotateBy(a, {0, 0, 1}, 1);
}

TEST(Motion, EachPartThatAPunchOrShakeMovesAndEachWayOfAMoveIsAKindOfItsOwn) {
    const struct {
        void (*first)(Ref<Object>);
        void (*second)(Ref<Object>);
        int running;  // after the second has started
    } cases[] = {
        {bob, bump, 2},
        {bob, jump, 1},
        {wobble, jolt, 2},
        {wobble, bump, 2},
        {moveToSix, backFromNine, 2},
        {turnAQuarter, turnOnce, 2},
    };
    for (const auto& c : cases) {
        Stage game;
        c.first(game.a);
        // Each first tween lasts a second, so it is still running unless the second replaces it.
        game.wait(0.25f);
        c.second(game.a);
        int running = 0;
        tween::tweens().forEachOn(*game.a, [&](tween::Tween&) { ++running; });
        // The cases have no names, so a failure prints the index.
        EXPECT_EQ(running, c.running) << &c - cases;
    }
}

TEST(Motion, AValueTweenEndsTheSearchForARival) {
    Stage game;
    sweep(game.a);
    tween::moveTo(game.a, {6, 0, 0}, 2);
    // Would replace the move to 6, but the sweep, started first, ends the search before that move
    // is found. Both run: this one is over after one second, and the other still brings x to 6 at
    // two.
    tween::moveTo(game.a, {-1, 0, 0}, 1);
    game.wait(2);
    EXPECT_EQ(game.x(), 6);  // the first move was not replaced
}

TEST(Motion, TweensLoopWaitAndFinish) {
    const struct {
        tween::Options options;
        // Hundredths of a second. At 1.25 a restarted move is a quarter through, 1.5, and a
        // ping-pong one a quarter of the way back, 4.5; a delay of 0.5 leaves 0.25 and then 0.75
        // of the move.
        float after75, after125;
    } cases[] = {{{}, 4.5f, 6},
                 {{.loop = Loop::Restart}, 4.5f, 1.5f},
                 {{.loop = Loop::PingPong}, 4.5f, 4.5f},
                 {{.delay = 0.5f}, 1.5f, 4.5f}};
    for (const auto& c : cases) {
        Stage game;
        tween::moveTo(game.a, {6, 0, 0}, 1, c.options);
        game.wait(0.75f);
        EXPECT_NEAR(game.x(), c.after75, 1e-3);
        game.wait(0.5f);
        EXPECT_NEAR(game.x(), c.after125, 1e-3);
    }
}

TEST(Motion, TurnsGoTheShortWayAndSwaysLeaveNoTrace) {
    Stage game(R"("angle": 10)");
    int completions = 0;
    tween::rotateTo(game.a, {0, 0, 350}, 1, {.ease = Ease::Linear, .onComplete = [&] { ++completions; }});
    tween::shakePosition(game.a, {1, 1, 0}, 0.7f);
    tween::punchScale(game.a, {1, 1, 0}, 5);
    game.wait(0.5f);
    // From 10 to 350 the short way is 20 degrees backwards, which passes 0 halfway.
    EXPECT_NEAR(game.a->rotation().z, 0, 1e-3);
    EXPECT_NE(game.a->sway.position, Vec3(0));
    game.wait(1);
    // The shake ended by itself, but the punch has 3.5 seconds to go; stopping it must still bring
    // its sway back to zero.
    tween::stop(game.a);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(glm::length(game.a->sway.position) + glm::length(game.a->sway.scale), 0, 1e-5);

    tween::rotateBy(game.a, {0, 0, 2}, 1);
    game.wait(1);
    // The turn ended at -10, not wrapped to 350, and two whole turns add 720.
    EXPECT_NEAR(game.a->rotation().z, 710, 1e-2);
}

TEST(Motion, EasesKeepTheirShapes) {
    const struct {
        Ease ease;
        // The bounce touches 1 at 4/11 and dips to 0.75 and 0.9375 in the middle of its next two
        // hops; the back and spring eases are caught outside 0 to 1.
        float t, value;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::OutExpo, 0.2f, 0.75f},       {Ease::OutBounce, 4 / 11.f, 1},
                 {Ease::OutBounce, 6 / 11.f, 0.75f}, {Ease::OutBounce, 9 / 11.f, 0.9375f},
                 {Ease::OutBack, 0.58f, 1.1f},       {Ease::InBack, 0.42f, -0.1f},
                 {Ease::Spring, 2 / 9.f, 1.25f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(eased(c.ease, c.t), c.value, 2e-3) << c.t;
        // Near the ends, an ease must not jump. OutExpo, as 1 - 2^(-10t), is already at about
        // 0.007 here, so a much tighter margin would fail.
        EXPECT_NEAR(eased(c.ease, 0.001f), 0, 0.01);
        EXPECT_NEAR(eased(c.ease, 0.999f), 1, 0.01);
    }
}

// A clip of one second in which x is six times the time. `more` follows a comma, so it cannot be
// empty.
std::string slide(const std::string& more) {
    return R"({"length": 1, "tracks": [{"property": "x", "keys": [[0, 0], [1, 6]], "ease": "linear"}], )" +
           more + "}";
}

TEST(Motion, ALoopingClipRaisesItsEventsOnEveryPassAndHoldsWhileDisabled) {
    Stage game(R"("Animation": {"playOnShow": true, "clip": )" + slide(R"("loop": true, "events": [
        {"time": 0, "actions": {"hide": "flag"}}, {"time": 0.5, "actions": {"show": "flag"}}])") +
               "}");
    for (int pass = 0; pass < 2; ++pass) {
        game.wait(0.25f);
        EXPECT_NEAR(game.x(), 1.5f, 1e-3);
        game.a->get<Animation>().disable();
        // The clip waits at 0.25, short of the event at 0.5, so the flag stays hidden however long
        // this lasts.
        game.wait(3);
        EXPECT_FALSE(game["flag"].isShown());
        game.a->get<Animation>().enable();
        // Brings the clip to exactly 1: the flag has been shown, and the next pass has not yet
        // hidden it again.
        game.wait(0.75f);
        EXPECT_TRUE(game["flag"].isShown());
    }
}

TEST(Motion, AnAnimatorFollowsItsFlags) {
    Stage game(R"("Animator": {"initial": "idle", "states": {"idle": {}, "work": )" +
               slide(R"("events": [{"time": 1, "actions": {"show": "flag"}}])") + R"(}, "transitions": [
        {"from": "idle", "to": "work", "when": {"go": true}}, {"from": "work", "to": "idle", "atEnd": true}]})");
    Animator& animator = game.a->get<Animator>();
    game.wait(2);
    EXPECT_EQ(animator.state(), "idle");

    animator.setBool("go", true);
    animator.speed = 2;
    // At double speed this is half the clip, so x is 3.
    game.wait(0.25f);
    EXPECT_NEAR(game.x(), 3, 1e-3);
    // Work leaves only at its end, so clearing the flag does not cut it short; it does keep idle
    // from starting work again.
    animator.setBool("go", false);
    // The other half of the clip needs 0.25 seconds, so by now its last event and the way back to
    // idle are both due.
    game.wait(0.3f);
    EXPECT_TRUE(game["flag"].isShown());
    EXPECT_EQ(animator.state(), "idle");
}

}  // namespace
}  // namespace tt

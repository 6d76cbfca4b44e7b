/*
 * Plays the driving levels through their buttons and through the manager behind them: lanes,
 * pedals, hurdles, loads and a pit. Each test loads a whole level and waits a second before it
 * acts, so that the truck's entry is over. From then on the tests reach the truck through
 * Manager's Instance, which belongs to the loaded scene. Checks compare where the truck stands and
 * whether its sway, sounds and effects are running.
 */
#include <gtest/gtest.h>

#include "engine/motion/tween.h"
#include "game/common/car_controller.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

TEST(Driving, LaneButtonsStepBetweenThreeLanes) {
    constexpr float kEntryY = -1.2f;
    // A button at the outermost lane does nothing, so the truck keeps its entry height. GenralMove
    // keeps the lane but still moves the truck. The height depends on the button as well as the
    // lane: lane 0 lies at -0.28 from MoveUp, -0.19 from MoveDown and -1.46 from GenralMove.
    const struct {
        void (Manager::*button)();
        int from, to;
        float y;
    } cases[] = {
        {&Manager::MoveUp, -1, 0, -0.28f},      {&Manager::MoveUp, 0, 1, 0.97f},
        {&Manager::MoveUp, 1, 1, kEntryY},      {&Manager::MoveDown, 1, 0, -0.19f},
        {&Manager::MoveDown, 0, -1, -1.52f},    {&Manager::MoveDown, -1, -1, kEntryY},
        {&Manager::GenralMove, -1, -1, -0.88f}, {&Manager::GenralMove, 0, 0, -1.46f},
        {&Manager::GenralMove, 1, 1, -0.13f},
    };
    for (const auto& expected : cases) {
        // The rows have no names, so the distance from the table's start gives the row number in a
        // failure message.
        SCOPED_TRACE(&expected - cases);
        TestGame game("DumpTruck3");
        game.wait(1);
        Manager& manager = *Manager::Instance;
        // Setting the counter doesn't move the truck, so any change of height comes from the
        // button pressed next.
        manager.MoveCounter = expected.from;
        (manager.*expected.button)();
        EXPECT_EQ(manager.MoveCounter, expected.to);
        game.wait(0.6f);
        EXPECT_NEAR(manager.CurrentTruck->position().y, expected.y, 1e-4f);
    }
}

// Multiplying by the direction turns a drive to the left into a positive distance, so one check
// serves both pedals.
TEST(Driving, PedalsMoveTheTruckAndRunItsEngineWhileHeld) {
    const struct {
        const char* pedal;
        float direction;
    } cases[] = {{"Forward", 1}, {"Backward", -1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.pedal);
        TestGame game("DumpTruck3");
        const auto x = [] { return Manager::Instance->CurrentTruck->position().x; };
        game.wait(1);
        const float start = x();

        game.press(expected.pedal);
        game.wait(0.3f);
        EXPECT_TRUE(sounds::Instance->RaceSound->isPlaying());
        game.release();
        // Read before another frame passes. The exact comparison half a second later then shows
        // that the truck doesn't roll on after the release.
        const float stop = x();
        EXPECT_GT((stop - start) * expected.direction, 1);

        game.wait(0.5f);
        EXPECT_EQ(x(), stop);
        EXPECT_FALSE(sounds::Instance->RaceSound->isPlaying());
        EXPECT_NEAR(game["Main Camera"].position().x, stop, 1e-3f);
    }
}

// The lane change is still running when the pedal is tapped. Cut short, it leaves the truck below
// -1, near its entry height of -1.2. Left alone, it carries the truck above that line.
TEST(Driving, OnlyTheForwardPedalCutsALaneChangeShort) {
    for (const bool forward : {true, false}) {
        TestGame game("DumpTruck3");
        game.wait(1);
        game.tap("Up");
        game.tap(forward ? "Forward" : "Backward");
        game.wait(1);
        EXPECT_EQ(Manager::Instance->CurrentTruck->position().y < -1, forward);
    }
}

TEST(Driving, EveryHurdleStopsTheTruckButItShakesOnlyOnceInFourSeconds) {
    TestGame game("DumpTruck3");
    game.wait(1);
    Manager& manager = *Manager::Instance;
    // With the 0.05 s after each hit, the hits fall at about 0, 1.05, 3.5 and 4.15 s. The third is
    // still within four seconds of the first shake and the fourth is past them, which also shows
    // that a hit without a shake doesn't start the wait again.
    const struct {
        float pause;
        bool shakes;
    } hits[] = {{0, true}, {1, false}, {2.4f, false}, {0.6f, true}};

    int count = 0;
    for (const auto& hit : hits) {
        SCOPED_TRACE(++count);
        game.wait(hit.pause);
        manager.moveForward();  // it also stops the idling, so that any sway is the hurdle's
        manager.HitHurdle();
        game.wait(0.05f);
        EXPECT_EQ(tween::isTweening(manager.CurrentTruck), hit.shakes);
        EXPECT_FALSE(manager.CurrentTruck->get<CarController>().isMoveForward);
        EXPECT_TRUE(manager.StarEffect->isShown());
        // Hits that don't shake the truck still vibrate the device, so the total matches the
        // number of hits.
        EXPECT_EQ(game.device.vibrations, count);
    }
    game.wait(2);
    EXPECT_FALSE(manager.StarEffect->isShown());
}

TEST(Driving, ALoadBumpsTheTruckAndItIdlesOn) {
    TestGame game("DumpTruck");
    game.wait(1);
    const Ref<Object> truck = Manager::Instance->CurrentTruck;
    // Watches one second frame by frame and reports whether the sway spans more than 0.01. The
    // extremes start the wrong way round, so the first sample between -1 and 1 replaces both.
    const auto bobs = [&] {
        float lowest = 1, highest = -1;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            game.step(1);
            lowest = std::min(lowest, truck->sway.position.y);
            highest = std::max(highest, truck->sway.position.y);
        }
        return highest - lowest > 0.01f;
    };
    EXPECT_TRUE(bobs());
    game.press("cornLoads/load0");
    game.moveTo("slots");
    game.release();
    // The load has landed once it shows in its slot. The idling is measured only after that,
    // because the bump could have ended it.
    game.waitUntil(shown("slots/0"));
    EXPECT_TRUE(bobs());
}

TEST(Driving, ThePitTakesTheTruckIntoTheLowerLane) {
    TestGame game("DumpTruck2");
    game.wait(1);
    // Starting from the top lane shows that the pit sends the truck straight to -1 and not just
    // one lane down.
    Manager::Instance->MoveCounter = 1;
    Manager::Instance->HitHole();
    EXPECT_EQ(Manager::Instance->MoveCounter, -1);
}

}  // namespace
}  // namespace tt

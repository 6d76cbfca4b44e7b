/*
 * Runs the tractor field and the petrol station from the saved keys that choose their task. Each
 * test passes its keys when it loads the scene, since the choice is made from them as the level
 * starts. The tests then hold a pedal, or call the manager directly, and wait for the outcome to
 * show. Most waits are for a condition, with a time limit where the timing itself matters.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation.h"
#include "game/common/car_controller.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"
#include "game/smalllevels/field/levels_managers.h"
#include "game/smalllevels/petrol/petrol_manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

// The progress bar and the drive's animation must keep step: both stand still while the pedal is
// up and go on from there when it is pressed again.
TEST(TractorField, aDrivePausesWithThePedalAndEndsAsItsBarFills) {
    TestGame game("tractorWorking", {{"activityNumber", 5}, {"Turn", 9}});
    game.waitUntil(pressable("Paddle"));
    const Slider& bar = game.get<Slider>("statusSlider");
    const Animator& drive = game.get<Animator>("drives");

    game.press("Paddle");
    game.wait(5);
    game.release();
    // Taken right after the release. The exact comparison two seconds later fails if either the
    // bar or the animation creeps on.
    const auto paused = std::pair(bar.value(), drive.time());
    game.wait(2);
    EXPECT_EQ(std::pair(bar.value(), drive.time()), paused);
    EXPECT_FALSE(sounds::Instance->RaceSound->isPlaying());

    game.press("Paddle");
    game.waitUntil([&] { return bar.value() > 0.26f; });
    // Just past 0.26 the drive runs at four times its speed, and by 0.9 it has to be back to 1. A
    // speed that was never put back would show up here.
    EXPECT_EQ(drive.speed, 4);
    game.waitUntil([&] { return bar.value() > 0.9f; }, 40);
    EXPECT_EQ(drive.speed, 1);
    EXPECT_TRUE(game["secondSwarm"].isShown());
    EXPECT_TRUE(sounds::Instance->RaceSound->isPlaying()) << "the swarms leave the engine running";

    game.waitUntil([&] { return bar.value() > 0.998f; });
    // The next scene has to follow the full bar within 0.3 s.
    game.waitUntil(sceneIs("WashingLevel"), 0.3f);
}

TEST(TractorField, machinesClearWhatLiesInTheirWay) {
    // The keys choose the machine and with it the obstacle. Activity 3 alone sows, and Turn 2
    // added to it mows.
    const struct {
        Keys keys;
        const char* obstacle;
    } cases[] = {
        {{{"activityNumber", 0}}, "ploughing/molehill/#0"},
        {{{"activityNumber", 3}}, "sowing/molehill/#0"},
        {{{"activityNumber", 3}, {"Turn", 2}}, "mowing/thistle/#0"},
        {{{"activityNumber", 100}, {"Turn", 20}, {"Turn3", 1}}, "/stone/#0"},
    };
    for (const auto& each : cases) {
        TestGame game("tractorWorking", each.keys);
        game.wait(2);
        const Object& obstacle = game[each.obstacle];
        EXPECT_TRUE(obstacle.isActive()) << each.obstacle;
        // Called directly, so no pedal has to be held and the machine drives on through the whole
        // wait.
        LevelsManagers::Instance->moveForward();
        game.wait(13);
        // An obstacle may be cleared by switching it off or by shrinking it to nothing, and either
        // counts.
        EXPECT_TRUE(!obstacle.isActive() || obstacle.localScale().x == 0) << each.obstacle;
    }
}

TEST(TractorField, keysThatChooseNoTaskLeaveOnlyHome) {
    // These are the keys of the stone row above but for Turn3, which is 2 here instead of 1 and
    // matches no task. The level must still load and offer a way out.
    TestGame game("tractorWorking", {{"activityNumber", 100}, {"Turn", 20}, {"Turn3", 2}});
    game.wait(3);
    for (Ref<Object> prop : LevelsManagers::Instance->Others) EXPECT_FALSE(prop->isShown()) << prop->name();
    EXPECT_FALSE(game["Paddle"].isShown());
    game.tap("Home");
    game.waitUntil(sceneIs("selection"), 1);
}

TEST(TractorField, aFlowerPlantedWhileItIsStillOfferedStaysInItsHole) {
    TestGame game("tractorWorking", {{"activityNumber", 3}, {"Turn", 24}, {"Turn2", 1}});
    game.step();
    LevelsManagers& field = *LevelsManagers::Instance;
    field.flowerTouch(game["flower0"], game["spot0"]);
    game.wait(0.5f);
    // Planted half a second after the first flower, while a tween may still be moving it into
    // reach. If that tween ran on, it would pull the flower out of the spot.
    field.flowerTouch(game["flower1"], game["spot1"]);
    game.wait(1);
    // The path finds the flower only if it has become a child of the spot, and the exact local
    // position shows that nothing has moved it since.
    EXPECT_EQ(game["spot1/flower1"].localPosition(), Vec3(0, 0.24f, 0));
}

TEST(TractorField, eachSwarmStopsTheSprayerAndTheThirdEndsTheLevel) {
    TestGame game("tests/swarms");
    game.wait(1);
    for (const char* outcome : {"firstSwarm", "secondSwarm", "LevelUp"}) {
        // Each outcome stops the tractor, so it has to be started again on every round. The third
        // round ends in the level's finish instead of another swarm.
        Manager::Instance->moveForward();
        game.waitUntil(shown(outcome), 2);
        EXPECT_FALSE(game.get<CarController>("tractor").isMoveForward) << outcome;
    }
    EXPECT_FALSE(game["secondSwarm"].isShown());
}

TEST(PetrolStation, anUnknownTruckIsTheFirstAndAReleaseKeepsTheFuel) {
    // No truck has number 7, so the first one, the tractor, must stand in for it.
    TestGame game("PetrolFilling", {{"PetrolNumber", 7}});
    game.wait(2.1f);
    EXPECT_TRUE(game["/tractor"].isShown());
    EXPECT_FALSE(game["/harvester"].isShown());

    game.press("@itemBag");
    game.moveTo("@block");
    // The button becomes usable while the bag is still held over the block, before it is let go.
    game.waitUntil(pressable("PetButton"), 1);
    game.release();
    game.press("PetButton");
    game.wait(5);
    game.release();
    game.wait(2);
    // Five seconds of holding fill about 0.3 of the slider, and two seconds without holding must
    // neither add to that nor drain it.
    EXPECT_NEAR(petrolManager::Instance->StatusSlider->value(), 0.3f, 0.005f);
    EXPECT_FALSE(SoundManager::Instance->SoapSound->isPlaying());
}

}  // namespace
}  // namespace tt

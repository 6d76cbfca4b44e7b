/*
 * Drives the races and the menus and shops around them. Driver finds the player's truck and holds
 * the gas by distance, either blindly or with care in the air, and stops when the race is over.
 * winRace uses it to take pictures along the track up to the win, and the remaining tests use it
 * to time a stretch, overturn the truck or see that a new race runs. A Driver belongs to the scene
 * it was made in, so the tests make a new one after each change or replay.
 */
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/smalllevels/race/game_manager.h"
#include "game/smalllevels/race/race_car.h"
#include "support/player.h"

namespace tt {
namespace {

// The limit for a single hold or the whole of a race driven in one press.
constexpr float kRaceSeconds = 300;
constexpr float kRearing = 30;  // degrees

// The truck is looked up once: a search of the whole scene in every frame would be slow.
class Driver {
public:
    // The half second lets the scene settle before the truck is looked up, and it passes each time
    // a Driver is made.
    explicit Driver(Player& player) : player_(player) {
        player_.wait(0.5f);
        truck_ = playersCar();
    }

    float x() const { return truck_->object().position().x; }
    bool isFlying() const { return !truck_->isGrounded; }
    // A race counts as over when the game clock stands still. This needs no truck, so it can be
    // asked without a Driver.
    static bool isOver() { return gameClock().scale == 0; }

    // Also returns when the race ends short of the distance, whether won or lost, so callers check
    // the outcome afterwards.
    void holdGasTo(float distance) {
        player_.holdUntil(
            "Gas", [&] { return x() >= distance || isOver(); }, kRaceSeconds);
    }

    // Lets go of the gas whenever the truck rears in the air.
    void driveWithCareTo(float distance) {
        const auto hasArrived = [&] { return x() >= distance || isOver(); };
        // Both parts are needed: a truck climbing a hill at 35 degrees keeps its gas, while one at
        // 35 degrees in the air loses it.
        const auto isRearing = [&] { return isFlying() && truck_->object().rotation().z > kRearing; };
        while (!hasArrived()) {
            player_.holdUntil(
                "Gas", [&] { return hasArrived() || isRearing(); }, kRaceSeconds);
            // Waits with the gas off until the truck has levelled or landed, then the loop presses
            // again. An ended race breaks the wait too, or it could hang on a truck stopped in
            // mid-air.
            player_.waitUntil([&] { return hasArrived() || !isRearing(); });
        }
    }

private:
    Player& player_;
    Ref<CarControllerRace> truck_;
};

// The way of driving comes as a pointer to a member, so the same run serves holdGasTo and
// driveWithCareTo.
void winRace(Player& player, void (Driver::*driveTo)(float)) {
    Driver driver(player);
    player.shot("start");
    // The distances must rise, as each leg starts where the last one ended. The final leg to 3700
    // has no picture of its own and must end in a win.
    for (const int distance : {130, 515, 1240, 2600, 3668}) {
        (driver.*driveTo)(static_cast<float>(distance));
        player.shot("at " + std::to_string(distance));
    }
    (driver.*driveTo)(3700);
    ASSERT_TRUE(player.isShown("LevelUp")) << "ended at " << driver.x();
    player.wait(2);
    player.shot("won");
}

void winLevel(int level, int truck) {
    Player player("race_" + std::to_string(level));
    player.start("Level" + std::to_string(level),
                 {{"LevelNumber", level}, {"TruckNumber", truck}, {"ShowDistance", 3}, {"Resolution", 1}});
    winRace(player, &Driver::driveWithCareTo);

    player.tap("LevelUp/Next");
    // The levels go round: after level 5 comes (5 + 1) % 6, which is level 0.
    player.waitForScene("Level" + std::to_string((level + 1) % 6));
    // A short drive proves that the next level really runs and that its clock is not still stopped
    // from the win.
    Driver(player).holdGasTo(20);
    EXPECT_FALSE(Driver::isOver());
}

TEST(Walkthrough, race_0) {
    Player player("race_0");
    player.start("main");
    player.tap("Race");
    player.waitForScene("LevelSelection");
    player.shot("race menu");
    player.tap("Menu/Start");
    player.shot("levels");
    player.tap("levels/0");
    player.shot("trucks");
    player.tap("trucks/0");
    player.waitForScene("TruckAssembling");
    player.wait(2);
    player.shot("assembly");
    player.tap("Race");
    player.waitForScene("Level0");
    winRace(player, &Driver::holdGasTo);
    EXPECT_GT(player.key("Coins"), 66000);

    player.tap("LevelUp/Home");
    player.waitUntil(pressable("levels/0"));
    // The win stopped the game clock, and going home must set it running again.
    EXPECT_EQ(gameClock().scale, 1);
}

// clang-format off
TEST(Walkthrough, race_1) { winLevel(1, 4); }
TEST(Walkthrough, race_2) { winLevel(2, 14); }
TEST(Walkthrough, race_3) { winLevel(3, 2); }
TEST(Walkthrough, race_4) { winLevel(4, 17); }
TEST(Walkthrough, race_5) { winLevel(5, 0); }
// clang-format on

TEST(Walkthrough, race_shop) {
    constexpr float kStretch = 400;
    Player player("race_shop");
    // Times the first 400 of a race. The Driver is made before the clock is read, so its half
    // second of settling is not counted.
    const auto secondsForStretch = [&] {
        player.waitUntil(pressable("Gas"));
        Driver driver(player);
        const float began = player.seconds();
        driver.holdGasTo(kStretch);
        return player.seconds() - began;
    };

    player.start("MainMenu");
    player.shot("front");
    player.tap("Front/Start");
    player.tap("LevelShop/list/cards/1");
    player.wait(0.5f);
    player.shot("too dear");
    player.tap("TooDear/board/Close");
    player.tap("LevelShop/Choose");
    player.tapUntil("TruckShop/list/cards/0", shown("Upgrades"));
    player.tap("Upgrades/Race");
    const float plain = secondsForStretch();
    // The timing is over, so this longer run does not affect it. It comes before the second visit
    // to the shops, where the truck and its upgrades are bought.
    Driver(player).holdGasTo(2100);

    player.tap("PauseButton");
    player.wait(0.5f);
    player.shot("paused");
    player.tap("Paused/board/Home");
    player.tap("levels/Back");
    player.tap("Shops");
    player.tap("Front/Start");
    player.tap("LevelShop/Choose");
    player.tap("TruckShop/Slideright");
    player.tap("TruckShop/list/cards/1");
    player.wait(0.4f);
    player.shot("truck bought");
    player.tap("TruckShop/Choose");
    // The repeats are intended: the engine is bought twice and the speed three times.
    for (const char* stall : {"Engine/Buy", "Engine/Buy", "Speed/Buy", "Speed/Buy", "Speed/Buy"})
        player.tap(stall);
    player.wait(2);
    player.shot("upgraded");
    player.tap("Upgrades/Race");

    // The new truck must save more than 8 percent: if the plain one took 20 seconds, this one has
    // to stay under 18.4.
    EXPECT_LT(secondsForStretch(), plain * 0.92f);
    EXPECT_EQ(player.get<UpgradeLoader>("@Player").carID, 1);
    player.shot("faster");
}

TEST(Walkthrough, race_out_of_fuel) {
    Player player("race_out_of_fuel");
    player.start("Level0");
    // The gas is never touched, so the fuel has to run out on its own within 70 seconds. The flag
    // below tells this loss from an overturned truck.
    player.waitUntil(shown("Lost"), 70);
    EXPECT_TRUE(player.get<GameManager>("Rules").fuelFinished);
    player.wait(1);
    player.shot("lost");

    player.tap("Lost/board/Replay");
    Driver(player).holdGasTo(20);
    EXPECT_FALSE(Driver::isOver());
}

TEST(Walkthrough, race_overturned) {
    Player player("race_overturned");
    constexpr float kPastTheCliff = 650;
    player.start("Level5", {{"LevelNumber", 5}, {"TruckNumber", 15}});
    // A landing turns on a hair, so each try takes the hills with another run-up.
    for (float pauseAt = 400;; pauseAt += 5) {
        ASSERT_LT(pauseAt, 500) << "the truck never overturned";
        // The truck and the rules are looked up anew in each try, because a replay starts the race
        // over.
        Driver driver(player);
        const Ref<GameManager> rules = world().first<GameManager>();
        const auto hasTurnedOver = [&] { return rules->isDead; };
        player.holdUntil("Gas", [&] { return driver.x() >= pauseAt || hasTurnedOver(); });
        // Letting go of the gas for a moment at `pauseAt` is what makes this run-up differ from
        // the last.
        if (!hasTurnedOver()) player.wait(0.3f);
        if (!hasTurnedOver())
            player.holdUntil("Gas", [&] { return driver.x() >= kPastTheCliff || hasTurnedOver(); });
        if (hasTurnedOver()) {
            player.wait(2);
            // The flag can clear again when the truck rights itself, so only a truck that is still
            // over after 2 seconds ends the search. Otherwise the race is replayed with the next
            // run-up.
            if (hasTurnedOver()) break;
        }
        player.tap("PauseButton");
        player.tap("Paused/board/Replay");
    }
    ASSERT_FALSE(player.isShown("Lost")) << "the truck has a moment to right itself";
    player.shot("on its roof");
    // The panel must be absent after those 2 seconds and come within the next 1.5, which bounds
    // the time of grace from both sides.
    player.waitUntil(shown("Lost"), 1.5f);
    player.wait(1);
    player.shot("lost");
    player.tap("Lost/board/Home");
    player.waitUntil(pressable("levels/0"));
    EXPECT_EQ(gameClock().scale, 1);
}

struct EveryTruck : testing::TestWithParam<int> {};

// The first level must be winnable with each truck by holding the gas alone, with no care in the
// air.
TEST_P(EveryTruck, WinsTheFirstRaceWithTheGasHeld) {
    Player player;
    player.start("Level0", {{"TruckNumber", GetParam()}});
    Driver(player).holdGasTo(3700);
    EXPECT_TRUE(player.isShown("LevelUp"));
}

// Range leaves out its end, so this covers trucks 0 to 17.
INSTANTIATE_TEST_SUITE_P(Race, EveryTruck, testing::Range(0, 18));

}  // namespace
}  // namespace tt

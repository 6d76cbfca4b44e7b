/*
 * Drives the dump truck through its hauling scenes and checks the story keys on the way out.
 * driveUntil is the base of the other pieces: it keeps the pedal down until a condition holds, and
 * tipLoad, shovelMud and the two long hauls use it to reach their next stop. The tests start a
 * scene with the keys of one story, play the haul and then compare the keys or wait for the next
 * scene.
 */
#include "walkthroughs/hauling.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "game/common/car_controller.h"

namespace tt {

// Works only in scenes with a CarController at "/DumpTruck". Returns at once, without touching the
// pedal, if the condition already holds.
void driveUntil(Player& player, const Condition& there) {
    const auto stopped = [&] { return !player.get<CarController>("/DumpTruck").isMoveForward; };
    while (!there.holds()) {
        // A stop of the truck also ends the hold, so the next round begins with a fresh press. If
        // the pedal is hidden there is nothing to press, and the truck is left alone until the
        // condition holds.
        player.holdUntil("Forward", [&] { return stopped() || there.holds(); });
        if (!player.isShown("Forward")) player.waitUntil(there);
    }
}

void tipLoad(Player& player) {
    driveUntil(player, pressable("Tip"));
    player.wait(0.4f);
    player.shot("at the pit");
    player.tap("Tip");
    player.wait(1.3f);
    player.shot("tipping");
}

void shovelMud(Player& player) {
    driveUntil(player, pressable("belcha"));
    // Each load is a single press, led over "bella" to the pile and let go there. One slot more
    // must be filled each time, so after the third load (load == 2) the count is 3.
    for (int load = 0; load < 4; ++load) {
        player.press("belcha");
        player.moveTo("bella");
        if (load == 2) player.shot("a shovelful");
        player.moveTo("pile/Body");
        player.release();
        EXPECT_EQ(player.count("slots/*"), load + 1);
    }
}

void haulToWaterTower(Player& player) {
    player.wait(2);
    player.shot("the road ahead");
    tipLoad(player);
    shovelMud(player);
    driveUntil(player, pressable("Water"));

    player.press("Water");
    player.wait(4);
    player.shot("filling the cart");
    // Letting go must freeze the slider, so the value is compared exactly. As the first 4 seconds
    // still count, the second hold has to reach the next scene within 4.5.
    player.release();
    const float filled = player.get<Slider>("StatusSlider").value();
    player.wait(1);
    EXPECT_EQ(player.get<Slider>("StatusSlider").value(), filled) << "a pause keeps the progress";
    player.holdUntil("Water", sceneIs("mudWorking2"), 4.5f);
}

void haulToMarket(Player& player) {
    // The drive breaks off at the first hurdle to show it and tap "Up"; driveUntil deals with
    // later stops on its own.
    driveUntil(player, shown("StarEffect"));
    player.wait(0.3f);
    player.shot("a hurdle");
    player.tap("Up");
    player.wait(0.6f);
    driveUntil(player, gone("end"));
    player.wait(2.9f);
    player.shot("at the market");
    player.waitUntil(shown("LevelUp"));
    player.wait(1.6f);
    player.shot("level up");
}

namespace {

// The ways that the stories come to the water tower; all go on to the spraying.
struct Haul {
    std::string name;
    Keys arrives;
    // Holds only the keys that change. The story "apple_from_the_hub" arrives with Turn 5 and must
    // leave with 27, while its Turn2 of 1 and activityNumber of 4 stay.
    Keys leaves;  // and the rest as they came
};

const Haul kHauls[] = {
    {"corn", {{"activityNumber", 4}, {"Turn", 5}, {"TruckNumber", 1}}, {}},
    {"apple_from_the_hub", {{"Turn2", 1}, {"activityNumber", 4}, {"Turn", 5}}, {{"Turn", 27}}},
    {"apple",
     {{"Turn2", 1}, {"activityNumber", 3}, {"Turn", 27}, {"PetrolNumber", 1}},
     {{"activityNumber", 4}}},
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Haul& haul, std::ostream* out) {
    *out << haul.name;
}

struct WaterTower : testing::TestWithParam<Haul> {};

TEST_P(WaterTower, LeadsOn) {
    const Haul& haul = GetParam();
    Player player("water_tower_" + haul.name);
    player.start("DumpTruck2", haul.arrives);
    player.wait(1);
    player.tap("Up");  // changing lanes on the way costs nothing
    player.tap("Up");
    haulToWaterTower(player);

    expectLedOn(player, haul.arrives, haul.leaves);
}

// The names become part of the test names, so they must be unique and use just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Walkthrough, WaterTower, testing::ValuesIn(kHauls),
                         [](const auto& info) { return info.param.name; });

}  // namespace

TEST(Walkthrough, second_tipping) {
    Player player("second_tipping");
    player.start("tests/second_tipping");
    // Here the mud is loaded before the tipping, the other way round from haulToWaterTower.
    shovelMud(player);
    tipLoad(player);
    player.waitUntil(shown("secondPit/heap"));
    player.wait(1);
    player.shot("tipped");
    player.waitUntil(shown("LevelUp"), 1.1f);
}

TEST(Walkthrough, market) {
    // The corn comes from the crusher and the apples from the orchard.
    const struct {
        const char* name;
        Keys arrives;
        const char* cargo;
    } stories[] = {
        {"market_corn", {{"activityNumber", 5}, {"Turn", 13}, {"TruckNumber", 3}}, "cargo/corn"},
        {"market_apple", {{"Turn2", 1}, {"Turn", 29}, {"TruckNumber", 5}}, "cargo/apples"},
    };
    for (const auto& story : stories) {
        // Puts the story's name into each failure message, since both stories run through the same
        // lines.
        SCOPED_TRACE(story.name);
        Player player(story.name);
        player.start("DumpTruck3", story.arrives);
        EXPECT_TRUE(player.isShown(story.cargo));
        // With the right cargo shown, a count of one proves that the other story's cargo is not
        // there as well.
        EXPECT_EQ(player.count("cargo/*"), 1);
        haulToMarket(player);
        player.tap("LevelUp/Home");
        player.waitForScene("selection");
    }
}

}  // namespace tt

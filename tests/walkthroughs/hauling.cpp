#include "walkthroughs/hauling.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "game/common/car_controller.h"

namespace tt {

void driveUntil(Player& player, const Condition& there) {
    const auto stopped = [&] { return !player.get<CarController>("/DumpTruck").isMoveForward; };
    while (!there.holds()) {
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
    player.release();
    const float filled = player.get<Slider>("StatusSlider").value();
    player.wait(1);
    EXPECT_EQ(player.get<Slider>("StatusSlider").value(), filled) << "a pause keeps the progress";
    player.holdUntil("Water", sceneIs("mudWorking2"), 4.5f);
}

void haulToMarket(Player& player) {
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

TEST(Walkthrough, water_tower_corn) {
    Player player("water_tower_corn");
    player.start("DumpTruck2", {{"Turn", 5}});
    haulToWaterTower(player);
    EXPECT_EQ(player.key("Turn"), 5);
    EXPECT_EQ(player.key("activityNumber"), 4);
}

TEST(Walkthrough, water_tower_apple) {
    Player player("water_tower_apple");
    player.start("DumpTruck2", {{"Turn", 5}, {"Turn2", 1}});
    player.wait(1);
    player.tap("Up");
    player.tap("Up");
    haulToWaterTower(player);
    EXPECT_EQ(player.key("Turn"), 27);
}

TEST(Walkthrough, second_tipping) {
    Player player("second_tipping");
    player.start("tests/second_tipping");
    shovelMud(player);
    tipLoad(player);
    player.waitUntil(shown("secondPit/heap"));
    player.wait(1);
    player.shot("tipped");
    player.waitUntil(shown("LevelUp"), 1.1f);
}

TEST(Walkthrough, market) {
    Player player("market");
    player.start("DumpTruck3", {{"Turn2", 1}});
    EXPECT_TRUE(player.isShown("cargo/apples"));
    haulToMarket(player);
    player.tap("LevelUp/Home");
    player.waitForScene("selection");
}

}  // namespace tt

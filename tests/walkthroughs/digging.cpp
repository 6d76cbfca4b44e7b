/*
 * Plays the stations where a vehicle works six spots in a row, for corn and for apples. The tests
 * start a scene with chosen keys, work the spots, and then check which scene follows and which
 * keys it was handed. The apple harvest goes on after the sixth spot with filling a box and
 * sending it to market.
 */
#include "walkthroughs/digging.h"

#include <gtest/gtest.h>

namespace tt {

void workSixSpots(Player& player) {
    for (int spot = 0; spot < 6; ++spot) {
        player.holdUntil("Forward", shown("@block"));
        player.wait(2);
        if (spot == 1) player.shot("parked");
        player.tap("@block");
        // The gaps add up, so the pictures of the second spot come 1.3, 2.5 and 5.4 seconds after
        // the tap. The other spots wait just as long without pictures.
        for (const float seconds : {1.3f, 1.2f, 2.9f}) {
            player.wait(seconds);
            if (spot == 1) player.shot("at work");
        }
    }
    player.shot("the last one");
}

void harvestApples(Player& player) {
    workSixSpots(player);
    player.waitUntil(pressable("@color"));
    player.wait(3);
    player.shot("windfalls");
    for (int apple = 0; apple < 24; ++apple) {
        // This is asked before each of the 24 drags, so even with 23 apples dropped the tractor
        // must not have come yet.
        EXPECT_FALSE(player.isShown("marketTractor2"));
        player.drag("@color", "boxx", 0.25f);
    }
    player.wait(2);
    player.shot("a full box");
    player.drag("boxx", "marketTractor2");
    player.wait(1);
    player.shot("ready for market");
    player.waitForScene("DumpTruck3");
}

namespace {

void expectEnd(Player& player, const std::string& scene, const Keys& keys) {
    player.waitForScene(scene);
    // The keys are read only after the scene has changed, so they are what the next station gets.
    for (const auto& [key, value] : keys) EXPECT_EQ(player.key(key), value) << key;
    player.wait(2.5f);
    player.shot("the next station");
}

TEST(Walkthrough, digging_corn) {
    Player player("digging_corn");
    player.start("mudWorking", {{"activityNumber", 1}});
    workSixSpots(player);
    expectEnd(player, "tractorWorking", {{"Turn", 20}, {"Turn3", 1}, {"activityNumber", 100}});
}

TEST(Walkthrough, digging_apple) {
    Player player("digging_apple");
    player.start("mudWorking", {{"Turn2", 1}, {"Turn", 50}});
    workSixSpots(player);
    player.waitUntil(shown("planting/tree3"));
    player.wait(0.6f);
    player.shot("planting");
    // The turn drops from 50 to 19 here, whereas the spraying tests see it go up by one.
    expectEnd(player, "TruckAssembling", {{"Turn", 19}, {"TruckNumber", 1}});
}

TEST(Walkthrough, spraying_corn) {
    Player player("spraying_corn");
    player.start("mudWorking2", {{"Turn", 5}, {"activityNumber", 4}});
    // The same scene has three settings: the nursery at turn 5, the cornfield at turn 7, and the
    // orchard at turn 27 with "Turn2" set.
    EXPECT_TRUE(player.isShown("/nursery"));
    workSixSpots(player);
    expectEnd(player, "tractorWorking", {{"Turn", 6}, {"activityNumber", 4}});
}

TEST(Walkthrough, spraying_corn_again) {
    Player player("spraying_corn_again");
    player.start("mudWorking2", {{"Turn", 7}, {"activityNumber", 4}});
    EXPECT_TRUE(player.isShown("/cornfield"));
    workSixSpots(player);
    expectEnd(player, "tractorWorking", {{"Turn", 8}, {"activityNumber", 5}});
}

TEST(Walkthrough, spraying_apple) {
    Player player("spraying_apple");
    player.start("mudWorking2", {{"Turn2", 1}, {"Turn", 27}, {"activityNumber", 4}});
    EXPECT_TRUE(player.isShown("/orchard"));
    workSixSpots(player);
    expectEnd(player, "WashingLevel", {{"Turn", 28}, {"TruckNumber", 5}});
}

TEST(Walkthrough, apple_harvest) {
    Player player("apple_harvest");
    player.start("mudWorking3", {{"Turn2", 1}, {"Turn", 29}});
    harvestApples(player);
}

}  // namespace
}  // namespace tt

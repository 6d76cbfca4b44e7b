#include "walkthroughs/garage.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(Walkthrough, garage_washes) {
    struct Visit {
        Keys keys;
        std::string next;
        Keys after;
    };
    const Visit visits[] = {
        {{{"TruckNumber", 0}, {"Turn", 20}}, "DumpTruck", {{"Turn", 20}}},
        {{{"TruckNumber", 1}, {"Turn", 2}}, "DumpTruck2", {{"Turn", 5}, {"activityNumber", 4}}},
        {{{"TruckNumber", 2}, {"Turn", 20}, {"Turn2", 1}},
         "TruckAssembling",
         {{"Turn", 21}, {"TruckNumber", 4}}},
        {{{"TruckNumber", 3}}, "DumpTruck", {{"Turn", 0}, {"CurrentCar", 3}}},
        {{{"TruckNumber", 4}}, "DumpTruck", {}},
        {{{"TruckNumber", 5}, {"Turn", 28}, {"Turn2", 1}}, "mudWorking3", {{"Turn", 29}}},
    };
    for (const Visit& visit : visits) {
        const int vehicle = visit.keys.at("TruckNumber");
        Player player("garage_wash_" + std::to_string(vehicle));
        player.start("WashingLevel", visit.keys);
        washUpToPolish(player, vehicle % 2 ? Rinse::Roller : Rinse::Blower);
        dryWithTowel(player);
        // W player.waitForScene(visit.next);
        // W for (const auto& [key, value] : visit.after) EXPECT_EQ(player.key(key), value) << key;
    }
}

TEST(Walkthrough, garage_air) {
    Player player("garage_air");
    player.start("WashingLevel", {{"TruckNumber", 3}, {"Turn", 12}});
    playGarage(player);
    // W player.waitForScene("tractorWorking");
    // W EXPECT_EQ(player.key("Turn"), 13);
}

// The pump of the pickup's tyre job must not take the air visit's story step.
TEST(Walkthrough, garage_tyre_job_stays_in_the_apple_story) {
    Player player("garage_tyre_job");
    player.start("WashingLevel", {{"TruckNumber", 4}, {"Turn", 22}, {"Turn2", 1}});
    scanAndMend(player, 2, 3);
    EXPECT_EQ(player.key("Turn"), 22);
    player.tap("bay/done");
    washUpToPolish(player);
    dryWithTowel(player);
    // W player.waitForScene("tractorWorking");
    // W EXPECT_EQ(player.key("Turn"), 23);
}

void repairInFreeGarage(int vehicle, int second = 2) {
    Player player("garage_" + std::to_string(vehicle));
    player.start("WashingLevel", {{"TruckNumber", vehicle}, {"Turn", 10}});
    scanAndMend(player, 1, second);
}

TEST(Walkthrough, garage_0) {
    repairInFreeGarage(0);
}
TEST(Walkthrough, garage_1) {
    repairInFreeGarage(1);
}
TEST(Walkthrough, garage_2) {
    repairInFreeGarage(2, 3);
}
TEST(Walkthrough, garage_3) {
    repairInFreeGarage(3);
}
TEST(Walkthrough, garage_4) {
    repairInFreeGarage(4);
}
TEST(Walkthrough, garage_5) {
    repairInFreeGarage(5);
}

}  // namespace
}  // namespace tt

/*
 * Plays whole visits to the garage and checks where they lead. The story tests enter
 * "WashingLevel" with story keys, run the shared pieces in a fixed order (scan and mend if there
 * are faults, wash up to the polish, dry with the towel), and read the keys only once the next
 * scene is there. The free tests enter "RepairingLevel", choose a vehicle from the picker and scan
 * it, and from there go on to the bay's extras, a second round, the race or the paint shop.
 */
#include "walkthroughs/garage.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(Walkthrough, garage_washes) {
    // One row of the table: the keys the vehicle arrives with, the scene it must leave for, and
    // just those keys that are checked there. With an empty `after` only the scene is checked.
    struct Visit {
        Keys keys;
        std::string next;
        Keys after;
    };
    // The step does not always go up by one. Vehicle 1 arrives with Turn 2 and must leave with
    // Turn 5 and activityNumber 4, while vehicle 0 keeps its Turn of 20.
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
        // Each row must hold "TruckNumber", since at() throws without it. The number also names
        // the player and chooses the rinse.
        const int vehicle = visit.keys.at("TruckNumber");
        Player player("garage_wash_" + std::to_string(vehicle));
        player.start("WashingLevel", visit.keys);
        // Odd vehicles take the roller and even ones the blower, so the table covers both ways to
        // rinse three times.
        washUpToPolish(player, vehicle % 2 ? Rinse::Roller : Rinse::Blower);
        dryWithTowel(player);
        player.waitForScene(visit.next);
        for (const auto& [key, value] : visit.after) EXPECT_EQ(player.key(key), value) << key;
    }
}

TEST(Walkthrough, garage_air) {
    Player player("garage_air");
    player.start("WashingLevel", {{"TruckNumber", 3}, {"Turn", 12}});
    playGarage(player);
    player.waitForScene("tractorWorking");
    EXPECT_EQ(player.key("Turn"), 13);
}

// The pump of the pickup's tyre job must not take the air visit's story step.
TEST(Walkthrough, garage_tyre_job_stays_in_the_apple_story) {
    Player player("garage_tyre_job");
    player.start("WashingLevel", {{"TruckNumber", 4}, {"Turn", 22}, {"Turn2", 1}});
    // The circles are named because the defaults would be 1 and 2. Mending must leave Turn at 22;
    // only the wash and the towel that follow bring it to 23.
    scanAndMend(player, 2, 3);
    EXPECT_EQ(player.key("Turn"), 22);
    player.tap("bay/done");
    washUpToPolish(player);
    dryWithTowel(player);
    player.waitForScene("tractorWorking");
    EXPECT_EQ(player.key("Turn"), 23);
}

void pick(Player& player, const std::string& vehicle) {
    player.tap("picker/" + vehicle);
}

// Starts without story keys, so the vehicle comes from the picker. It ends after the mending,
// still in the bay, where the caller taps an extra or "bay/done".
void mendInFreeGarage(Player& player, const std::string& vehicle) {
    player.start("RepairingLevel");
    pick(player, vehicle);
    scanAndMend(player);
}

// A scan finds two faults, so a vehicle with three comes a second time.
void comeAgainForTheThird(Player& player, const std::string& vehicle) {
    // The only way back to the picker used here leads through the wash, and the reset after the
    // polish brings the picker back. Circles 1 and 2 were scanned in the first round, so 3 is the
    // one still open; 2 goes along because a scan takes two circles.
    player.tap("bay/done");
    washUpToPolish(player);
    player.tap("decoration/reset");
    pick(player, vehicle);
    scanAndMend(player, 3, 2);
}

TEST(Walkthrough, garage_0) {
    Player player("garage_0");
    mendInFreeGarage(player, "dumpTruck");
    // The same word names the button under "extras" and the job for mend(). It is a std::string
    // because two plain literals cannot be joined with a plus.
    for (const std::string panel : {"bed", "steel"}) {
        player.tap("extras/" + panel);
        mend(player, panel);
    }
}

TEST(Walkthrough, garage_1) {
    Player player("garage_1");
    mendInFreeGarage(player, "excavator");
    // Neither of its jobs hands a circle back.
    player.tap("bay/done");
    player.waitUntil(pressable("blor"));
}

TEST(Walkthrough, garage_2) {
    Player player("garage_2");
    mendInFreeGarage(player, "tractor");
    comeAgainForTheThird(player, "tractor");
}

TEST(Walkthrough, garage_3) {
    Player player("garage_3");
    mendInFreeGarage(player, "harvester");
}

TEST(Walkthrough, garage_4) {
    Player player("garage_4");
    mendInFreeGarage(player, "pickup");
    comeAgainForTheThird(player, "pickup");
}

TEST(Walkthrough, garage_5) {
    Player player("garage_5");
    mendInFreeGarage(player, "backhoe");
}

TEST(Walkthrough, garage_race) {
    Player player("garage_race");
    // With this key the fox is expected in the driver's seat once the race is set up.
    player.start("RepairingLevel", {{"DriverNumber", 3}});
    player.wait(0.5f);
    player.shot("six vehicles");
    pick(player, "dumpTruck");
    // Scans without mending: "bay/done" is tapped with the faults still open, and the visit must
    // go on to the wash all the same.
    scan(player);
    player.tap("bay/done");
    washUpToPolish(player);

    for (const char* sticker : {"0", "1", "2", "3", "4"}) {
        player.tap("decoration/stickers/" + std::string(sticker));
        EXPECT_TRUE(player.isShown("dumpTruck/rig/stickers/" + std::string(sticker)));
    }
    player.wait(2);
    player.shot("stickers");

    player.tap("decoration/race");
    player.wait(2);
    player.shot("at the start");
    EXPECT_TRUE(player.isShown("dumpTruck/rig/drivers/fox"));
    EXPECT_TRUE(player.canPress("/Canvas/Home"));
    // The pedal stays down from here until the pedals themselves are gone. The waits and pictures
    // in between happen while the truck is driving.
    player.press("pedals/Forward");
    player.wait(1.6f);
    player.shot("crates fly");
    player.waitUntil(gone("ramp2/start/leap"));
    // Once the leap marker is gone the truck is past the first hurdle, which must have no crates
    // left.
    EXPECT_EQ(player.count("hurdle0/*"), 0);
    player.wait(0.7f);
    player.shot("the leap");
    player.waitUntil(gone("pedals"));
    player.release();
    player.wait(1);
    player.shot("finish");
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
    player.tap("LevelUp/Next");
    player.waitUntil(pressable("picker/*"));
}

TEST(Walkthrough, garage_paint_shop) {
    Player player("garage_paint_shop");
    player.start("RepairingLevel");
    pick(player, "tractor");
    scan(player);
    player.tap("extras/paint");
    player.shot("three colours");
    // Two of the colours are tried with a short rub each, so the second goes over a half painted
    // car. The long rub afterwards finishes the job with colour 2 still chosen.
    for (const char* colour : {"colours/0", "colours/2"}) {
        player.tap(colour);
        player.rub("rest/brush", "car/masks", 0.6f);
        player.shot("half painted");
    }
    player.rub("rest/brush", "car/masks", 6);
    player.shot("painted");
    player.tap("painted");
    player.waitUntil(pressable("jack/slot/button"));
    player.shot("flat tyre");
    player.tap("jack/slot/button");
    player.tap("wrench/slot/button");
    player.waitUntil(pressable("spare"));
    player.shot("on the jack");
    player.drag("spare", "hub");
    player.tap("petrol/slot/button");
    // Held until the level-up panel shows, with a picture on the way; letting go earlier would
    // stop the press before the job is seen to end.
    player.press("Petrol");
    player.wait(4);
    player.shot("petrol");
    player.waitUntil(shown("LevelUp"));
    player.release();
    player.wait(2);
    player.shot("level up");
}

}  // namespace
}  // namespace tt

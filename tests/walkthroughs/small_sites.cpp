/*
 * Plays the shorter building sites to their end, which is either the level-up panel or the next
 * scene. Most are rounds of the same kind: drive until a target shows, tap its button, wait out
 * the work. Those waits are fixed seconds passed to watch, so a change in an animation's length
 * can call for a change here. Pictures are taken in chosen rounds only, to show each step without
 * repeating it.
 */
#include "walkthroughs/small_sites.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// The number is simply appended, so a caller who wants a path brings the slash: "slots/" and 3
// give "slots/3", while "patch" and 3 give "patch3".
std::string numbered(const std::string& name, int number) {
    return name + std::to_string(number);
}

void driveToSpot(Player& player) {
    player.holdUntil("Forward", shown("target"));
}

// Waits `seconds` and, if this round is one to look at, takes a picture.
void watch(Player& player, float seconds, bool pictured, const std::string& step) {
    // The wait comes in every round, pictured or not, so that all rounds keep the same timing.
    player.wait(seconds);
    if (pictured) player.shot(step);
}

void seeLevelUp(Player& player) {
    player.waitUntil(shown("LevelUp"));
    watch(player, 2, true, "level up");
}

// Shared by both drill scenes. It returns 5.2 seconds after the fourth tap, and what follows is
// left to the caller: "Drill1" leads to another scene, "Drill2" goes on with the playhouse.
void drillFourHoles(Player& player) {
    for (int hole = 0; hole < 4; ++hole) {
        driveToSpot(player);
        watch(player, 1.5f, hole == 0, "at the mark");
        player.tap("target/button");
        watch(player, 3, hole == 1, "drilling");
        watch(player, 2.2f, hole % 2 == 1, "drilled");
    }
}

TEST(Walkthrough, site_BackhoiWorking) {
    Player player("site_BackhoiWorking");
    player.start("BackhoiWorking");
    for (int length = 0; length < 6; ++length) {
        driveToSpot(player);
        watch(player, 1.5f, length == 0, "at the mark");
        player.tap("target/button");
        watch(player, 1.2f, length == 2, "digging");
        // The remainder picks lengths 2 and 5, the middle and the end of the six.
        watch(player, 5.8f, length % 3 == 2, "pipe laid");
    }
    // One drive serves all six scoops, as the button is tapped again on the same spot every 1.6
    // seconds.
    driveToSpot(player);
    for (int scoop = 0; scoop < 6; ++scoop) {
        player.tap("target/button");
        watch(player, 0.7f, scoop == 0, "scooping");
        watch(player, 0.9f, scoop == 3, "tipping");
    }
    watch(player, 2.5f, true, "the castle");
    seeLevelUp(player);
}

TEST(Walkthrough, site_crane) {
    Player player("site_crane");
    player.start("crane");
    for (int car = 0; car < 3; ++car) {
        driveToSpot(player);
        watch(player, 1.4f, car == 0, "stuck");
        player.tap("target/button");
        watch(player, 1.7f, car == 1, "in the air");
        watch(player, 1.6f, car == 1, "on the carrier");
        // By now 3.3 seconds have passed since the tap, and the car with this round's number must
        // be on the carrier.
        EXPECT_TRUE(player.isShown(numbered("Carrier/cars/car", car)));
        watch(player, 4.2f, car == 2, "a house");
    }
    seeLevelUp(player);
}

TEST(Walkthrough, site_Crane1) {
    Player player("site_Crane1");
    player.start("Crane1");
    for (int container = 0; container < 6; ++container) {
        driveToSpot(player);
        watch(player, 1.4f, container == 0, "at the pallet");
        player.tap("target/button");
        watch(player, 1.3f, container == 1, "hooked");
        // The container hangs on the hook here, so this site has a second drive in each round,
        // which ends when Forward goes away.
        player.waitUntil(pressable("Forward"));
        player.holdUntil("Forward", gone("Forward"));
        watch(player, 0.9f, container == 3, "lowering");
        // The second argument is a time limit: the room has to show within 0.3 seconds of the
        // lowering wait.
        player.waitUntil(shown(numbered("house/room", container)), 0.3f);
        watch(player, 1.8f, container == 4 || container == 5, "stacked");
    }
    player.waitForScene("Level9");
}

TEST(Walkthrough, site_Drill1) {
    Player player("site_Drill1");
    player.start("Drill1");
    watch(player, 1, true, "two jobs");
    player.tap("jobs/Drill");
    drillFourHoles(player);
    player.waitForScene("Level7");
}

TEST(Walkthrough, site_Drill1_bricks) {
    Player player("site_Drill1_bricks");
    player.start("Drill1");
    player.tap("jobs/Bricks");
    for (int load = 0; load < 12; ++load) {
        driveToSpot(player);
        watch(player, 1.6f, load == 0, "at the pallet");
        player.tap("target/button");
        watch(player, 3.1f, load == 2 || load == 9, "laying");
        player.wait(0.7f);
        // Each load adds exactly one child to the wall, so the count is 1 after load 0 and 12
        // after the last. The check comes 3.8 seconds after the tap.
        EXPECT_EQ(player.count("wall/*"), load + 1);
    }
    watch(player, 2.5f, true, "the cottage");
    seeLevelUp(player);
}

TEST(Walkthrough, site_Drill2) {
    Player player("site_Drill2");
    player.start("Drill2");
    drillFourHoles(player);
    for (const std::string piece : {"deck", "cabin", "roof", "slide"}) {
        // The slots are waited for one by one, so the pieces must be offered in the order of this
        // list.
        player.waitUntil(shown("playhouse/" + piece));
        watch(player, 2, piece == "deck" || piece == "slide", piece);
        player.drag("group/" + piece, "playhouse/" + piece);
    }
    watch(player, 0.5f, true, "the playhouse");
    player.waitForScene("WashingLevel");
}

TEST(Walkthrough, site_RoadRoller) {
    Player player("site_RoadRoller");
    player.start("RoadRoller");
    player.hold("Backward", 2);
    for (int number = 0; number < 7; ++number) {
        const std::string patch = numbered("patch", number);
        // Backward goes away when the roller reaches its patch. If it is already gone there is
        // nothing to drive, and the step is left out.
        if (player.isShown("Backward")) player.holdUntil("Forward", gone("Backward"));
        watch(player, 4, number % 4 == 0, "pouring");
        // Holding on never carries the roller off its patch.
        player.hold("Forward", 4);
        EXPECT_FALSE(player.isShown("Forward"));
        player.holdUntil("Backward", shown("Forward"));
        watch(player, 0.1f, number == 1, "rolling");
        // The next round may begin only when this patch is gone, since each round waits for its
        // own number.
        player.waitUntil(gone(patch));
        watch(player, 1.8f, number == 2, "mended");
    }
    watch(player, 1, true, "traffic");
    seeLevelUp(player);
}

TEST(Walkthrough, site_Builder2) {
    Player player("site_Builder2");
    player.start("Builder2");
    buildToyShop(player);
    seeLevelUp(player);
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other files. It stops after
// tapping "Onward" and leaves the wait for the panel to its caller.
void buildToyShop(Player& player) {
    for (int part = 0; part < 6; ++part) {
        watch(player, 1.3f, part == 0 || part == 4, "fitting");
        player.drag(numbered("parts", part) + "/group/holder", numbered("slots/", part));
    }
    for (int slice = 0; slice < 6; ++slice) {
        player.tap("Lift");
        watch(player, 1.9f, slice == 0, "hooked");
        watch(player, 2.7f, slice == 4, "over the roof");
    }
    // The button is waited for rather than timed, as it can be pressed only some time after the
    // sixth slice.
    player.waitUntil(pressable("Onward"));
    watch(player, 1.5f, true, "the toy shop");
    player.tap("Onward");
}

}  // namespace tt

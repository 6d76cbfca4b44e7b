/*
 * Plays each gift level from the present to its end. openGift goes through the gift boxes, opens
 * the present and waits for the second scene; the test then does that scene's chores, partly with
 * the pieces shared with other walkthroughs. All but the girl's car end in finishErrand, which
 * needs the level-up panel to come and goes home to "MainPage".
 */
#include <gtest/gtest.h>

#include "walkthroughs/assembly.h"
#include "walkthroughs/from_title.h"
#include "walkthroughs/hauling.h"
#include "walkthroughs/small_sites.h"

namespace tt {
namespace {

// Each row bears the name of a test below and lists scenes that the test passes through.
const ReachesFromTitle kGifts[] = {
    {"gift_GirlsCar", {"MainPage", "GirlsCar", "TruckAssembling"}},
    {"gift_Dump1", {"Dump1", "Dump2"}},
    {"gift_Builder1", {"Builder1", "Builder2"}},
    {"gift_Oil1", {"Oil1", "Oil2"}},
    {"gift_Fire1", {"Fire1", "Fire2"}},
    {"gift_Cem1", {"Cem1", "Cem2"}},
};

void openGift(Player& player, const std::string& gift, const std::string& secondPart) {
    openGiftBoxes(player);
    player.tap("gifts/" + gift);
    player.waitForScene(gift);
    // The box cannot be pressed on arrival, so the tap has to wait until the present has had its
    // 4.2 seconds.
    EXPECT_FALSE(player.canPress("Box"));
    player.wait(4.2f);
    player.shot("present");
    player.tap("Box");
    player.wait(1.6f);
    player.tap("coins/2");
    player.wait(0.15f);
    player.shot("opened");
    player.tap("Next");
    player.waitForScene(secondPart);
    player.wait(1.6f);
    player.shot("second part");
}

// Holds the nozzle over each chore until its last stage is gone.
void useHose(Player& player, const std::string& hose, const std::string& chores) {
    const std::string nozzle = hose + "/tractorCol";
    player.waitUntil(pressable(nozzle));
    player.wait(1.6f);
    player.shot("before " + chores);
    player.press(nozzle);
    // The nozzle stays pressed from one chore to the next. A chore is over when nothing is left
    // under it, so the chore object itself may remain. The wait finds it again by name, so the
    // chores under one parent need different names.
    for (const Object* chore : Place(chores + "/*").matches()) {
        player.moveTo(*chore);
        // Takes one picture for the whole row, at the second chore.
        if (chore->siblingIndex() == 1) player.shot(chores);
        player.waitUntil(gone(chores + "/" + chore->name() + "/*"), 3);
    }
    player.release();
    player.wait(0.8f);
    player.shot("after " + chores);
}

void finishErrand(Player& player) {
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
    player.tap("LevelUp/Home");
    player.waitForScene("MainPage");
}

TEST(Walkthrough, gift_GirlsCar) {
    Player player("gift_GirlsCar");
    openGift(player, "GirlsCar", "TruckAssembling");
    EXPECT_EQ(player.key("TruckNumber"), 17);
    assembleTruck(player);
}

TEST(Walkthrough, gift_Dump1) {
    Player player("gift_Dump1");
    openGift(player, "Dump1", "Dump2");
    shovelMud(player);
    tipLoad(player);
    finishErrand(player);
}

TEST(Walkthrough, gift_Builder1) {
    Player player("gift_Builder1");
    openGift(player, "Builder1", "Builder2");
    buildToyShop(player);
    finishErrand(player);
}

TEST(Walkthrough, gift_Oil1) {
    Player player("gift_Oil1");
    openGift(player, "Oil1", "Oil2");
    player.hold("Forward", 1.2f);
    player.shot("first drops");
    // Drops shrink as the truck takes them. After 1.2 seconds of driving the first is below half
    // its size, while drop18, which lies off the lane chosen with "Up", must still be at full
    // scale at the end.
    EXPECT_LT(player.object("drop0").localScale().x, 0.5f);
    player.tap("Up");
    player.wait(0.6f);
    driveUntil(player, gone("Forward"));
    EXPECT_EQ(player.object("drop18").localScale().x, 1);  // in another lane
    useHose(player, "pipe", "gauges");
    EXPECT_EQ(player.count("pumps/*/full"), 3);
    finishErrand(player);
}

TEST(Walkthrough, gift_Fire1) {
    Player player("gift_Fire1");
    openGift(player, "Fire1", "Fire2");
    // The two drives end on different signs: the first when the pedal goes, the second when the
    // next hose appears. useHose then waits by itself until the nozzle can be pressed.
    player.holdUntil("Forward", gone("Forward"));
    useHose(player, "firstHose", "treeFire");
    player.holdUntil("Forward", shown("secondHose"));
    useHose(player, "secondHose", "houseFire");
    finishErrand(player);
}

TEST(Walkthrough, gift_Cem1) {
    Player player("gift_Cem1");
    openGift(player, "Cem1", "Cem2");
    for (int bag = 0; bag < 4; ++bag) {
        // Checked before each of the four bags: the pedal must stay hidden as long as one is
        // missing, and is pressed only after the last.
        EXPECT_FALSE(player.isShown("Forward"));
        player.drag("bags/bag" + std::to_string(bag), "gulp");
        player.wait(0.7f);
        if (bag == 0) player.shot("into the hopper");
    }
    // One long press covers the whole pouring. It ends when the pedal goes, and by then no bare
    // stretch may be left.
    player.press("Forward");
    player.wait(5);
    player.shot("pouring");
    player.waitUntil(gone("Forward"));
    player.release();
    EXPECT_EQ(player.count("bare/*"), 0);
    player.wait(1.5f);
    player.shot("home");
    finishErrand(player);
}

}  // namespace
}  // namespace tt

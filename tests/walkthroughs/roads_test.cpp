/*
 * Plays the longer road sites from start to end: "Level10", "Level9" and both jobs of "Level7".
 * The helpers follow on from each other: layRoad drives until the roller is there, rolls with
 * rollToAndFro, then drives on until the new road shows. Progress is mostly read from what is
 * shown or gone, while fixed waits give animations time and set the moment of a picture.
 */
#include <gtest/gtest.h>

#include "walkthroughs/cement.h"

namespace tt {
namespace {

// The drive is split into two holds, so that the picture falls 3.5 seconds in and not at the end.
void driveThrough(Player& player, const std::string& stage, const Condition& done) {
    player.hold("Forward", 3.5f);
    player.shot(stage);
    player.holdUntil("Forward", done);
}

void rollToAndFro(Player& player) {
    // The first pass runs even if the roller is not showing yet. Later passes need it, and eight
    // is the limit, so a roller that never finishes fails the check below instead of looping on.
    for (int pass = 0; pass < 8 && (pass == 0 || player.isShown("Roller")); ++pass) {
        const bool back = pass % 2 == 1;
        player.press(back ? "Backward" : "Forward");
        player.wait(2.5f);
        if (pass == 1) player.shot("rolling");
        // A pass ends when the roller is gone or the "toAndFro/back" sign disagrees with the
        // direction driven. On pass 0, going forward, that means waiting until the sign shows; on
        // pass 1, going back, until it is hidden again.
        player.waitUntil(
            [&] { return !player.isShown("Roller") || player.isShown("toAndFro/back") != back; });
        player.release();
    }
    EXPECT_FALSE(player.isShown("Roller"));
}

void layRoad(Player& player) {
    driveThrough(player, "pouring the road", shown("Roller"));
    rollToAndFro(player);
    driveThrough(player, "painting the lines", shown("newRoad"));
}

void finish(Player& player) {
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
}

TEST(Walkthrough, site_Level10) {
    Player player("site_Level10");
    player.start("Level10");
    player.wait(1);
    player.shot("the gap in the road");
    player.hold("Backward", 1);
    for (int dig = 0; dig < 24; ++dig) {
        // Checked before each of the 24 digs, so a loader that shows after 23 or fewer fails the
        // test.
        EXPECT_FALSE(player.isShown("Loader"));
        player.holdUntil("Forward", shown("@blockShadow"));
        if (dig == 0) {
            player.wait(2);
            player.shot("the first spot");
        }
        player.tap("@blockShadow");
        // Testing the dig inside the loop condition means that only dig 6 is pictured, 1.4 and 2.8
        // seconds after its tap. The other digs go straight on to the next drive.
        for (int moment = 0; dig == 6 && moment < 2; ++moment) {
            player.wait(1.4f);
            player.shot("digging");
        }
    }
    driveThrough(player, "clearing the stones", shown("RoadMixer"));
    EXPECT_EQ(player.count("stones/*"), 0);
    layRoad(player);

    player.wait(2);
    player.shot("the roadside");
    for (const std::string piece : {"0", "1", "2"}) {
        player.drag("items/" + piece, "slots/" + piece);
        player.wait(2);
        if (piece == "1") player.shot("one to go");
    }
    finish(player);
}

TEST(Walkthrough, site_Level9) {
    Player player("site_Level9");
    player.start("Level9");
    player.wait(1);
    player.shot("the fire engine");
    for (int person = 0; person < 6; ++person) {
        player.holdUntil("Forward", shown("@blockShadow"));
        player.wait(1.5f);
        if (person == 0) player.shot("under a balcony");
        player.tap("@blockShadow");
        for (int moment = 0; person == 3 && moment < 2; ++moment) {
            player.wait(1.4f);
            player.shot("the ladder");
        }
    }
    for (int pothole = 0; pothole < 3; ++pothole) {
        player.holdUntil("Forward", shown("@style"));
        player.tap("@style");
        player.wait(2.5f);
        if (pothole == 1) player.shot("filling a pothole");
    }
    rollToAndFro(player);

    player.wait(2.5f);
    player.shot("the sooty houses");
    // This press lasts through both scrubs and is let go only after the level-up panel shows.
    player.press("paint");
    player.scrub("paintLayer", 6.8f);
    player.shot("painting");
    player.scrubUntil("paintLayer", shown("LevelUp"));
    player.release();
    finish(player);
}

TEST(Walkthrough, site_Level7) {
    Player player("site_Level7");
    player.start("Level7");
    player.wait(1);
    player.shot("two jobs");
    player.tap("jobs/school");
    player.wait(1);
    player.shot("the drill waits");
    player.holdUntil("Forward", shown("ChangingPop"));
    player.wait(1);
    player.shot("tool change");
    player.drag("picker", "ExHand");

    // The two waits picture the breaking at different moments, 1.8 seconds after the first tap and
    // 2.9 after the second.
    for (const float wait : {1.8f, 2.9f}) {
        player.holdUntil("Forward", shown("@blockShadow"));
        player.tap("@blockShadow");
        player.wait(wait);
        player.shot("breaking a boulder");
    }
    for (int i = 0; i < 6; ++i) {
        const std::string part = "part" + std::to_string(i);
        player.waitUntil(pressable(part + "/holder"));
        player.wait(2);
        if (i % 2 == 1) player.shot("the school");
        player.drag(part + "/holder", "slots/" + part);
    }
    // The school job leads straight into another scene, so there is no level-up panel to wait for
    // as in the street job.
    player.waitForScene("Drill2");
}

TEST(Walkthrough, site_Level7_wires) {
    Player player("site_Level7_wires");
    player.start("Level7");
    player.tap("jobs/street");
    mixCement(player);
    for (const char* bag : {"CementBag4", "CementBag5"}) fillBar(player, bag);
    fillBar(player, "Plaster");
    player.wait(0.3f);
    player.shot("the cottages");
    layRoad(player);

    for (const std::string panel : {"WirePop", "WirePop2", "WirePop3"}) {
        player.waitUntil(shown(panel));
        player.wait(1.5f);
        if (panel == "WirePop") player.shot("a wire");
        player.drag(panel + "/wirePlace/wire", panel + "/gap");
        player.wait(1.3f);
        // The third panel has no such picture, because the wait for "Final" follows it directly.
        if (panel != "WirePop3") player.shot("connected");
    }
    player.waitUntil(shown("Final"));
    player.wait(2.5f);
    player.shot("lights on");
    finish(player);
}

}  // namespace
}  // namespace tt

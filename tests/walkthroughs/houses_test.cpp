/*
 * Plays the two building sites "Level6" and "Level8" from the first drive to the level-up panel.
 * The work is a chain: each stage waits for the tool or target that the stage before it reveals,
 * so the helpers must be called in the order of the level. Driving stages go through driveAndTap
 * and rubbing stages through rubIn, which takes the appearance of the next tool as the sign that a
 * layer is done.
 */
#include <gtest/gtest.h>

#include "walkthroughs/cement.h"

namespace tt {
namespace {

// The pedal is let go as soon as the target shows, and only then is the target tapped.
void driveAndTap(Player& player, const char* target) {
    player.holdUntil("Forward", shown(target));
    player.tap(target);
}

// With a picture halfway.
void rubIn(Player& player, const std::string& tool, const char* layer, const Condition& done) {
    // The tool is held through both scrubs and let go only when `done` holds, so the picture in
    // the middle does not break the stroke.
    player.press(tool);
    player.scrub(layer, 6);
    player.shot(tool);
    player.scrubUntil(layer, done);
    player.release();
}

void clearStones(Player& player) {
    player.wait(2.5f);
    player.shot("tool change");
    player.drag("picker", "ExHand");
    player.wait(1.2f);
    player.shot("the grab is on");
    player.hold("Backward", 1);
    for (int stone = 0; stone < 5; ++stone) {
        driveAndTap(player, "@blockShadow");
        // The condition on `stone` lets this loop run for the second stone only, which gives two
        // pictures of one lift, 1.35 seconds apart.
        for (int moment = 0; stone == 1 && moment < 2; ++moment) {
            player.wait(1.35f);
            player.shot("lifting a stone");
        }
    }
    player.waitUntil(shown("Digger"));
    player.wait(1);
    player.shot("the foreman");
}

void digTrench(Player& player) {
    for (int dig = 0; dig < 7; ++dig) {
        driveAndTap(player, "@GridItem");
        // Only the fourth dig is pictured. Its waits add up to 1.4, 3 and 6.45 seconds after the
        // tap.
        if (dig != 3) continue;
        for (const float wait : {1.4f, 1.6f, 3.45f}) {
            player.wait(wait);
            player.shot("digging");
        }
    }
    player.waitUntil(shown("@WaterBubble"));
    player.wait(2.5f);
    player.shot("the trench");
    player.tap("@WaterBubble");
    player.wait(3.4f);
    player.shot("loading the earth");
}

TEST(Walkthrough, site_Level6) {
    Player player("site_Level6");
    player.start("Level6");
    clearStones(player);
    digTrench(player);
    mixCement(player);

    driveAndTap(player, "@dustD");
    player.wait(3.5f);
    player.shot("pouring");
    rubIn(player, "Kandi", "KandiLayer", shown("paint"));
    rubIn(player, "paint", "paintLayer", shown("WaterTank22"));

    // One press lasts 4.5 seconds with the picture inside it. Even then the decoration must stay
    // hidden until the tank is pressed anew.
    player.press("WaterTank22");
    player.wait(2.5f);
    player.shot("watering");
    player.wait(2);
    player.release();
    EXPECT_FALSE(player.isShown("decoration")) << "only a new press finds the garden grown";
    player.tap("WaterTank22");

    player.wait(1);
    player.shot("fittings");
    // The nearer window comes first, since either fits either place.
    for (const std::string nth : {"/#4", "/#3", "/#2", "/#1"}) player.drag("items" + nth, "slots" + nth);
    player.wait(2.5f);
    player.shot("one to go");
    player.drag("items/0", "slots/0");
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
}

void fillThreeBags(Player& player) {
    for (const char* bag : {"CementBag", "CementBag2", "CementBag3"}) fillBar(player, bag);
}

void buildTownHouse(Player& player) {
    for (int brick = 0; brick < 8; ++brick) {
        // The star takes the brick from whichever delivery is there, so the eight rounds need no
        // numbers.
        player.drag("delivery/*/brick", "@nail1");
        player.wait(2.2f);
        if (brick == 4) player.shot("the wall rises");
    }
    // The bags are filled twice: once for the bowl, which leads to the rubbing with "Kandi", and
    // again for the mixer, which takes a fourth bag as well.
    fillThreeBags(player);
    rubIn(player, "Kandi2", "Bowl", shown("Kandi"));
    rubIn(player, "Kandi", "KandiLayer", shown("Mixer"));
    fillThreeBags(player);
    fillBar(player, "CementBag4");

    // Here the place matters, unlike in the wall below: brick 3 comes from "next3" and belongs in
    // "gable/gable3". Each becomes pressable in its turn, so the order is fixed.
    for (int brick = 0; brick < 6; ++brick) {
        const std::string number = std::to_string(brick);
        player.waitUntil(pressable("next" + number + "/*"));
        player.wait(2);
        if (brick == 3) player.shot("the gable rises");
        player.drag("next" + number + "/*", "gable/gable" + number);
    }
    rubIn(player, "paint", "paintLayer", shown("Garbage"));
    player.wait(2);
    player.shot("the town house");
}

void tidyStreet(Player& player) {
    // Tidying halts at each of the two panels. The tool has to be dragged to its place on the
    // panel before the button is held again.
    for (const std::string panel : {"panel0Place", "panel1Place"}) {
        player.hold("Tidy", 1.3f);
        player.shot("tidying");
        player.holdUntil("Tidy", shown(panel + "/panel"));
        player.wait(2);
        player.shot("a tool is needed");
        player.drag(panel + "/panel/tools/*", panel + "/panel/place/*");
    }
    player.hold("Tidy", 2.8f);
    player.shot("nearly there");
    // After the second panel nothing else halts the tidying, so this hold runs to the level-up
    // panel. By then no litter of either kind may be left.
    player.holdUntil("Tidy", shown("LevelUp"));
    for (const char* litter : {"@mask", "@money"}) EXPECT_EQ(player.count(litter), 0) << litter;
    player.wait(2);
    player.shot("level up");
}

TEST(Walkthrough, site_Level8) {
    Player player("site_Level8");
    player.start("Level8");
    player.hold("Backward", 1);
    player.hold("Forward", 1.5f);
    player.shot("bringing bricks");
    driveAndTap(player, "@color");
    player.wait(2);
    player.shot("tipping");
    player.waitUntil(shown("bricksIndication"));
    buildTownHouse(player);
    tidyStreet(player);
}

}  // namespace
}  // namespace tt

/*
 * Walks through the menus as a player would: from the title to the story pages, along both rows of
 * tiles, back to the title and out through the exit dialog. The steps build on each other within a
 * single test, so each one needs the screen that the one before it left behind.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "support/player.h"

namespace tt {
namespace {

TEST(Walkthrough, menus) {
    Player player("menus");
    player.start("main");
    player.wait(3.2f);
    player.shot("title");
    player.tap("Play");
    // Taken right after the tap, so the second spent on the picture counts towards the 2 seconds
    // that the change of scene must take.
    const float pressed = player.seconds();
    player.wait(1);
    player.shot("off we go");
    player.waitForScene("selection");
    EXPECT_NEAR(player.seconds() - pressed, 2, 0.1f);

    player.wait(4);
    player.shot("pages");
    player.tap("pages/corn");
    player.wait(2.1f);
    player.shot("corn page");
    // Tile 5 serves as the probe for the swipe: out of reach before it, pressable after it.
    EXPECT_FALSE(player.canPress("cornRow/5"));

    // A swipe that starts on a tile slides the row and chooses nothing.
    player.drag("cornRow/2", {20, 370}, 0.4f);
    player.wait(1.5f);
    EXPECT_TRUE(player.canPress("cornRow/5"));
    player.shot("end of the corn page");

    player.tap("pages/apple");
    player.wait(2.1f);
    EXPECT_EQ(player.key("Turn2"), 1);
    EXPECT_FALSE(player.isShown("cornRow"));
    for (const char* arrow : {"Left", "Right", "Right", "Left"}) {
        player.tap(arrow);
        player.wait(0.6f);
    }
    EXPECT_NEAR(player.get<Scrollbar>("shelf/bar").value(), 0.1f, 0.001f);
    player.drag("appleRow/2", {20, 370}, 0.4f);
    player.wait(1);
    player.shot("end of the apple page");

    player.tap("Home");
    player.waitForScene("main");
    // The title scene has been entered twice by now, yet there must be one exit dialog and not
    // two.
    EXPECT_EQ(player.count("ExitCanvas"), 1);
    player.back();
    player.wait(0.5f);
    player.shot("exit dialog");
    // The open dialog must cover the title, so that a tap cannot start the game behind it. "Stay"
    // gives the button back.
    EXPECT_FALSE(player.canPress("Play"));
    player.tap("Stay");
    EXPECT_TRUE(player.canPress("Play"));
    EXPECT_FALSE(player.device().isQuitting());
    player.back();
    player.tap("Quit");
    EXPECT_TRUE(player.device().isQuitting());
}

}  // namespace
}  // namespace tt

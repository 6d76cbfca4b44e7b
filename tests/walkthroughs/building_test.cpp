/*
 * Plays two building scenes from start to end and checks that Home leads from both to the
 * construction menu. The plaza is cut into stages, each of which waits for the sign that the next
 * can begin, so they work only in the order in which the test calls them. Both scenes share the
 * helpers for working a machine, pouring, watching the night and decorating. The plaza is entered
 * from the title, while the bridge is started directly.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace tt {
namespace {

// Sets the machine to work, takes a picture in the midst of it, and then hammers the button until it is done.
void work(Player& player, const Place& button, float midway, const std::string& step, const Condition& done) {
    player.tap(button);
    player.wait(midway);
    player.shot(step);
    // The condition does the hammering itself. Whenever it is asked, it taps the button if that
    // can be pressed, and then reports whether the work is done. A button that is busy or gone is
    // left alone.
    player.waitUntil(
        [&] {
            if (player.canPress(button)) player.tap(player.pointOf(button));
            return done.holds();
        },
        60);
}

void pour(Player& player, const Place& button, const std::string& step) {
    // The short hold breaks off the pour once; the press after it stays down until the button goes
    // away.
    player.hold(button, 0.3f);
    player.press(button);
    player.wait(1);
    player.shot(step);
    player.waitUntil(gone(button));
    player.release();
}

void decorate(Player& player) {
    for (const std::string grid : {"0", "1", "2", "3"}) {
        player.tap("DecoGrid/" + grid);
        // Two entries of each grid are tapped in turn, the second before the first, so a choice
        // already made is changed.
        player.tap("Grid" + grid + "/#1");
        player.tap("Grid" + grid + "/#0");
    }
    player.wait(1.5f);
    player.shot("decorated");
    player.tap("LevelDone");
    player.wait(2.3f);
    player.shot("finished");
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
}

void watchNight(Player& player, const std::string& step) {
    player.waitUntil(shown("NightLayer"));
    player.wait(0.5f);
    player.shot(step);
}

void clearThePlot(Player& player) {
    player.wait(2);
    player.shot("the old house");
    player.holdUntil("WreckerRight", shown("HitButton"));
    player.wait(1);
    // The work on the house is cut in two at the loss of "piece4", only to get a picture of it
    // half down.
    work(player, "HitButton", 0.95f, "first hit", gone("piece4"));
    player.shot("half down");
    work(player, "HitButton", 0.5f, "more hits", gone("HitButton"));
    EXPECT_EQ(player.count("Rubble/*"), 6);

    // This part stops with two of the six pieces left. The next one goes on until the digging
    // starts, when none may remain.
    work(player, "LiftButton", 2.2f, "hooking rubble", [&] { return player.count("Rubble/*") == 2; });
    player.wait(2.5f);
    player.shot("lifting rubble");
    work(player, "LiftButton", 2.5f, "loading rubble", shown("Digging"));
    EXPECT_EQ(player.count("Rubble/*"), 0) << "no piece is skipped";

    // The pit's own scale marks the halfway point: past 0.6 the second round of digging begins,
    // with its own picture.
    work(player, "DigButton", 1.2f, "digging", [&] { return player.object("Pit").localScale().x > 0.6f; });
    work(player, "DigButton", 1.2f, "digging deeper", shown("Drilling"));
    for (int hole = 0; hole < 4; ++hole) {
        // The first hole lies to the right and the other three to the left. The loss of
        // "SiteRight" ends the drive either way, even while "SiteLeft" is the arrow held.
        player.holdUntil(hole == 0 ? "SiteRight" : "SiteLeft", gone("SiteRight"));
        player.tap("DrillButton");
        player.wait(1.4f);
        if (hole == 2) player.shot("drilling");
        player.waitUntil(gone("DrillButton"));
    }
    player.waitUntil(shown("Delivery"));
}

void buildFloor(Player& player, int floor) {
    // Floor 0 takes its bricks from "Pile0" and floor 1 from "Pile1".
    const std::string pile = "Pile" + std::to_string(floor);
    player.waitUntil(pressable("SiteRight"));
    player.shot("bricks arrive");
    player.holdUntil("SiteRight", shown("TipButton"));
    player.tap("TipButton");
    player.wait(2.1f);
    player.shot("tipping");

    player.waitUntil(shown("WallSpot"));
    for (int brick = 0; brick < 4; ++brick) {
        player.drag(pile + "/Bricks/*", "WallSpot");
        player.wait(0.5f);
        if (brick == 1) player.shot("half a wall");
    }
    player.wait(2);
    player.shot("mixing");
    player.drag("Bucket", "Bowl");
    player.wait(2);
    player.shot("water");
    player.drag("Trowel", "Bowl");
    // The drag has let go of the trowel, so it is pressed anew and then stays down through both
    // scrubs, until the slider goes.
    player.press("Trowel");
    player.scrub("BareWall", 2);
    player.shot("plastering");
    player.scrubUntil("BareWall", gone("StatusSlider"));
    player.release();

    player.waitUntil(pressable("Paper"));
    if (floor == 0) {  // upstairs the paper is laid the moment it comes
        player.wait(2.5f);
        player.shot("roof paper");
    }
    player.press(player.pointOf("Paper"));
    player.moveTo("PapperHand", 0.3f);
    player.release();

    work(player, "SteelButton", 0.75f, "taking steel", shown("rod2"));
    // The next call opens with a tap that does not ask whether the button can be pressed, so the
    // machine must have come to rest first.
    player.waitUntil(gone("AtWork"));
    work(player, "SteelButton", 2.1f, "laying steel", gone("SteelButton"));
    EXPECT_EQ(player.count("Rods/*"), 5);
    // The paper must lie within a thousandth of its parent's middle, measured along x, once the
    // steel is on it.
    EXPECT_NEAR(player.object("Paper").localPosition().x, 0, 1e-3f);
    pour(player, "PourButton", "pouring");
    watchNight(player, "night");
}

void fitAndPaint(Player& player) {
    player.waitUntil(pressable("Door"));
    player.wait(2);
    player.shot("the square");
    player.drag("Door", "Doorway");
    player.drag("Window", "Facade");
    player.wait(2.2f);
    player.shot("windows");
    player.drag("Glass", "Facade");

    player.tap("Colours/blue");
    player.press("Brush");
    player.scrub("Facade", 1.2f);
    player.shot("painting");
    player.release();
    player.tap("Colours/yellow");  // a change of mind halfway
    player.rubUntil("Brush", "Facade", shown("ColourDone"));
    player.wait(2);
    player.shot("painted");
    player.tap("ColourDone");
}

// These are the two scenes that the test below waits for, in the same order.
const ReachesFromTitle kPlaza("plaza", {"Plaza", "Bridge"});

TEST(Walkthrough, plaza) {
    Player player("plaza");
    player.start("main");
    player.tap("Plaza");
    player.waitForScene("Plaza");
    clearThePlot(player);
    buildFloor(player, 0);
    buildFloor(player, 1);
    fitAndPaint(player);
    decorate(player);
    player.tap("LevelUp/Next");
    player.waitForScene("Bridge");
}

TEST(Walkthrough, bridge) {
    Player player("bridge");
    player.start("Bridge");
    player.wait(2.5f);
    player.shot("the river");
    // The third panel ends this stage; the next lays the rest, which makes five.
    work(player, "DamButton", 0.75f, "taking a panel", shown("Dam/#2"));
    player.waitUntil(gone("AtWork"));
    work(player, "DamButton", 2.2f, "damming", shown("Wrecking"));
    EXPECT_EQ(player.count("Dam/*"), 5);
    work(player, "SwingButton", 0.95f, "the big stone", shown("SmallStone"));
    work(player, "HammerButton", 1.05f, "the small stone", gone("SmallStone"));
    work(player, "DigButton", 1.2f, "digging", [&] { return player.object("Pit").localScale().x > 0.6f; });
    work(player, "DigButton", 1.2f, "digging deeper", shown("BridgeHole"));
    pour(player, "FillButton", "the footing");

    // The parts appear in this order, and each one showing ends its own round of work.
    for (const char* part : {"right_span", "deck", "right_tower", "cables"}) {
        work(player, "PartButton", 2.1f, std::string("towards the ") + part, shown(part));
        player.waitUntil(gone("AtWork"));
    }
    pour(player, "PourButton", "the roadway");
    player.press("Right");
    player.wait(2.5f);
    player.shot("rolling");
    player.waitUntil(shown("Crossed"));
    player.release();
    player.tap("Alldone");
    watchNight(player, "night");
    decorate(player);
    player.tap("LevelUp/Next");
    player.waitForScene("TruckAssembling");
    // The bridge hands this key on to the next station, so it is read after the scene has changed.
    EXPECT_EQ(player.key("washing"), 1);
}

TEST(Building, HomeLeadsToTheConstructionMenu) {
    for (const char* scene : {"Plaza", "Bridge"}) {
        // A new player for each scene keeps the first visit out of the second.
        Player player;
        player.start(scene);
        player.tap("Canvas/Home");
        player.waitForScene("constructionSelection");
    }
}

}  // namespace
}  // namespace tt

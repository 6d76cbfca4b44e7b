/*
 * Walks through the scene where trucks are put together. assembleTruck() drags one piece after
 * another to its outline, and visitOf() tells with which keys a truck arrives and which scene and
 * keys must follow. The other tests cover the ways to and from the race, and clumsy handling of
 * the pieces.
 */
#include "walkthroughs/assembly.h"

#include <gtest/gtest.h>

#include "game/common/chain.h"
#include "game/common/hint.h"
#include "game/smalllevels/assembly/items_drag.h"

namespace tt {

void assembleTruck(Player& player) {
    player.wait(1.8f);
    player.shot("the pieces wait");
    // Each round ends with one piece fewer, or fails the test after a second, so the loop cannot
    // run on.
    for (int welded = 0; player.isShown("@TruckPart"); ++welded) {
        // The tag alone would match the next piece as soon as this one is gone, and the wait below
        // would never end well; the pinned place keeps to this piece.
        const Place part = Place("@TruckPart").pinned();
        // A piece and its outline share a name: parts/4 belongs on look/4.
        const Place outline = "look/" + player.object(part).name();
        player.press(part);
        // The drop is 30 off the middle both ways, since a piece need not be placed exactly.
        player.moveTo(outline.shifted(30, 30));
        if (welded == 1) player.shot("a piece over its slot");
        player.release();
        player.waitUntil(gone(part), 1);
    }
    player.wait(0.8f);
    player.shot("assembled");
    player.wait(2);
}

namespace {

// The first trucks arrive as the story brings them; the others are the race menu's.
struct Visit {
    Keys arrival;
    std::string next = "tractorWorking";
    Keys departure = {};
};

// Trucks 0 to 4 have entries of their own: truck 3 arrives with Turn 8 and goes on to
// PetrolFilling. From 5 on, a truck brings no keys and must leave with Turn at 0.
Visit visitOf(int truck) {
    const std::vector<Visit> story = {
        {{{"activityNumber", 3}}, "tractorWorking", {{"Turn", 1}}},
        {{{"Turn2", 1}, {"Turn", 19}},
         "tractorWorking",
         {{"Turn", 20}, {"Turn3", 1}, {"activityNumber", 100}}},
        {{{"Turn2", 1}}, "tractorWorking", {{"Turn", 100}}},
        {{{"activityNumber", 5}, {"Turn", 8}}, "PetrolFilling", {{"PetrolNumber", 1}, {"Turn", 8}}},
        {{{"Turn2", 1}, {"Turn", 21}}, "WashingLevel", {{"Turn", 22}, {"TruckNumber", 4}}},
    };
    return truck < std::ssize(story) ? story[truck] : Visit{{}, "tractorWorking", {{"Turn", 0}}};
}

class Assembly : public testing::TestWithParam<int> {};

TEST_P(Assembly, walkthrough) {
    Visit visit = visitOf(GetParam());
    // The table leaves the truck's number out, as it is the index.
    visit.arrival["TruckNumber"] = GetParam();
    Player player("assembly_" + std::to_string(GetParam()));
    player.start("TruckAssembling", visit.arrival);
    assembleTruck(player);
    player.waitForScene(visit.next);
    for (const auto& [key, value] : visit.departure) EXPECT_EQ(player.key(key), value) << key;
    player.wait(2.5f);
    player.shot("the next station");
}

// The end of the range is not included, so these are trucks 0 to 17.
INSTANTIATE_TEST_SUITE_P(Walkthrough, Assembly, testing::Range(0, 18));

TEST(Walkthrough, assembly_to_the_race) {
    Player player("assembly_to_the_race");
    player.start("TruckAssembling", {{"TruckNumber", 9}, {"LevelNumber", 3}});
    EXPECT_FALSE(player.isShown("raceOffer"));
    // No piece has been placed: the race can be reached at once, and LevelNumber picks Level3.
    player.tap("Race");
    player.waitForScene("Level3");
}

TEST(Walkthrough, assembly_from_the_race_menu) {
    Player player("assembly_from_the_race_menu");
    player.start("LevelSelection");
    for (const char* button : {"Start", "levels/2", "trucks/1"}) player.tap(button);
    player.waitForScene("TruckAssembling");
    // Asks afresh at each call, and throws if there is no advice at that moment.
    const auto hinted = [&] { return player.get<Hint>("Hint").advice().value().target->name(); };
    player.wait(1.5f);
    EXPECT_EQ(hinted(), "Race");
    // The track stands still until the truck is complete; the same check is turned round after the
    // assembly.
    EXPECT_FALSE(player.get<chain>("pieces/piece0/0/picture/track").isEnabled());

    assembleTruck(player);
    player.shot("off to the race");
    EXPECT_EQ(hinted(), "Go");
    EXPECT_TRUE(player.get<chain>("pieces/piece0/0/picture/track").isEnabled());
    player.tap(player.pointOf("Go"));
    player.waitForScene("Level2");
}

TEST(Walkthrough, assembly_fumbles) {
    Player player("assembly_fumbles");
    player.start("TruckAssembling", {{"TruckNumber", 99}});
    const Place wheel = "dumpTruck/parts/4", cab = "dumpTruck/parts/1";
    // Both are read before the first touch, as the later checks compare with them.
    const Vec3 home = player.object(wheel).position(), size = player.object(wheel).localScale();

    for (int tap = 0; tap < 6; ++tap) player.tap(player.pointOf(wheel));
    player.drag(wheel, {150, 650});
    player.wait(2);
    EXPECT_LT(glm::distance(player.object(wheel).position(), home), 0.2f) << "a wrong drop glides back";
    EXPECT_LT(glm::distance(player.object(wheel).localScale(), size), 1e-3f) << "taps leave its size alone";

    // Let go under Home, and caught by its edge before it has come out.
    player.drag(wheel, "Home");
    player.press(player.pointOf(wheel) + Vec2(70, 30));
    // Without this a press that missed would go unnoticed, since the wheel would glide home
    // anyway.
    ASSERT_FALSE(player.get<ItemsDrag>(wheel).isUp);
    player.release();
    player.wait(2);
    EXPECT_LT(glm::distance(player.object(wheel).position(), home), 0.2f) << "nothing is left under a button";

    // The cab's slot has to outlast the hiding that the tap on the wheel set off.
    player.tap(wheel);
    player.drag(player.pointOf(cab), "look/1");
    player.waitUntil(gone(cab), 1);
}

}  // namespace
}  // namespace tt

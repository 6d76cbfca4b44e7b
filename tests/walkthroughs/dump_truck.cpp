/*
 * Loads a dump truck by dragging four pieces into its slots, once from a direct start and once by
 * way of the title. The first test also makes a wrong drop before the loading. The second replays
 * its recorded touches outside the player and compares the results.
 */
#include "walkthroughs/dump_truck.h"

#include <gtest/gtest.h>

#include "support/playtest.h"

namespace tt {

void loadDumpTruck(Player& player) {
    player.wait(2);
    player.shot("the truck waits");
    for (const char* slot : {"slots/0", "slots/1", "slots/2", "slots/3"}) {
        player.drag("@nail4", "slots");
        // The slot must show before the next drag, or two pieces could be under way at once.
        player.waitUntil(shown(slot));
    }
    player.wait(0.7f);
    player.shot("loaded");
}

TEST(Walkthrough, dump_truck_corn) {
    Player player("dump_truck_corn");
    player.start("DumpTruck", {{"activityNumber", 2}});

    const Place sack = "cornLoads/load0";
    player.wait(1);
    const Vec3 home = player.object(sack).position();
    player.drag(sack, {900, 150});
    player.wait(1);
    EXPECT_LT(glm::distance(player.object(sack).position(), home), 1e-3f) << "a wrong drop glides back";

    loadDumpTruck(player);
    player.waitForScene("tractorWorking");
    EXPECT_EQ(player.key("Turn"), 0);
    EXPECT_EQ(player.key("activityNumber"), 3);
    player.wait(2.5f);
    player.shot("the next station");
}

TEST(Walkthrough, first_road) {
    {
        // The braces end this player before the file of its touches is read below.
        Player player("first_road");
        player.start("main");
        player.wait(2);
        player.shot("title");
        player.tap("Play");
        player.waitForScene("selection");
        player.tap("pages/apple");
        player.wait(2.1f);
        player.shot("apple page");
        player.tap("appleRow/2");
        player.waitForScene("DumpTruck");
        EXPECT_EQ(player.key("Turn"), 23);
        EXPECT_EQ(player.key("TruckNumber"), 2);

        loadDumpTruck(player);
        player.waitForScene("tractorWorking");
        EXPECT_EQ(player.key("Turn"), 24);
        EXPECT_EQ(player.key("activityNumber"), 2);
        player.wait(2);
        player.shot("the field");
    }

    // The touches alone play the same game again, every time.
    const std::string touches = readFile(buildFolder() / "playthroughs" / "first_road.inputs") + "look\n";
    // The added "look" makes the replay report its scene, which shows that the touches led to the
    // field. A second run must then print exactly the same.
    const Playtest first = playtest(touches);
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.output.find(R"("look":"tractorWorking")"), std::string::npos) << first.output;
    EXPECT_EQ(playtest(touches).output, first.output);
}

}  // namespace tt

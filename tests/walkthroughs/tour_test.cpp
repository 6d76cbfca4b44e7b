/*
 * Checks that the game's scenes can be reached from the title and left again. The tour drives a
 * Tourist through the menus, which notes each scene it enters, adds the scenes that other
 * walkthroughs declare through ReachesFromTitle, and compares the sum with the scene files in the
 * build folder. A second test needs no route: it starts each scene directly and looks for the way
 * out to a menu.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/files.h"
#include "support/player.h"

namespace tt {
namespace {

const std::string kMenu = "constructionSelection";

// Asks GoogleTest for its registered tests, so a walkthrough is found even when a filter keeps it
// from running.
std::set<std::string> walkthroughs() {
    std::set<std::string> names;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& found = *tests.GetTestSuite(suite);
        // The match is exact. Parameterized suites have names such as "Walkthrough/TractorField"
        // and are passed over.
        if (std::string(found.name()) != "Walkthrough") continue;
        for (int test = 0; test < found.total_test_count(); ++test)
            names.insert(found.GetTestInfo(test)->name());
    }
    return names;
}

// Goes where the menus lead, and remembers where it has been.
class Tourist {
public:
    explicit Tourist(Player& player) : player_(player) {}

    // The button must lead to a scene of another name, as a reload of the same one would not end
    // the wait. The name is noted after a short pause, from the scene that is there by then.
    void enter(const Place& button) {
        const std::string from = player_.scene();
        player_.tap(button);
        player_.waitUntil([&] { return player_.scene() != from; });
        player_.wait(0.6f);
        visited.insert(player_.scene());
    }

    // From anywhere, by Home buttons and then through the hub.
    void goTo(const std::string& menu) {
        // Six hops are allowed and the seventh fails, so menus that lead round in a circle cannot
        // hold up the test. From the title to the construction menu takes two: "Play", then
        // "Building".
        for (int hops = 0; player_.scene() != menu; ++hops) {
            ASSERT_LT(hops, 6) << "no way home from " << player_.scene();
            const std::string& scene = player_.scene();
            if (player_.canPress("Back")) player_.tap("Back");
            const char* home = player_.isShown("Leave") ? "Leave" : "Home";
            enter(scene == "main" ? "Play" : scene == "selection" ? "Building" : home);
        }
    }

    // Visits each tile behind one of the front page's doors.
    void browse(const std::string& door, const std::string& section,
                const std::function<void()>& onArrival = {}) {
        // Entering a tile leaves the menu, so every round goes back to it, opens the door and
        // turns the pages again from the first. Only page and tile carry over between rounds.
        for (int page = 0, tile = 0;;) {
            goTo(kMenu);
            player_.tap("front/tiles/" + door);
            for (int turned = 0; turned < page; ++turned) player_.tap(section + "/*/Right");
            const std::string path = section + "/page" + std::to_string(page);
            if (tile == 0) {
                player_.wait(1.2f);
                player_.shot(door);
            }
            // Both answers are read before entering, while the page is still there to be counted.
            const bool lastTile = tile + 1 == player_.count(path + "/tiles/*");
            const bool lastPage = !player_.isShown(path + "/Right");
            enter(path + "/tiles/#" + std::to_string(tile));
            if (onArrival) onArrival();

            if (lastTile && lastPage) return;
            // The flag adds 1 after the last tile of a page and 0 otherwise. With three tiles on
            // page 0, tile 2 is followed by page 1, tile 0.
            page += lastTile;
            tile = lastTile ? 0 : tile + 1;
        }
    }

    void joinStory(const std::string& crop, int station) {
        goTo("selection");
        player_.tap("pages/" + crop);
        player_.wait(2.1f);
        if (station == 0) player_.shot("hub");
        // The row has to be pulled along before the tiles from 3 on can be tapped.
        if (station >= 3) player_.drag(crop + "Row/2", {20, 370}, 0.4f);
        enter(crop + "Row/" + std::to_string(station));
    }

    // The lock is tapped first and opened with "Open"; only then does the tile behind it serve as
    // a way in.
    void unlockAndEnter(const std::string& door) {
        goTo(kMenu);
        player_.tap(door + "/lock");
        player_.wait(0.5f);
        player_.shot("padlock");
        player_.tap("Open");
        enter("front/tiles/" + door);
    }

    std::set<std::string> visited;

private:
    Player& player_;
};

TEST(Walkthrough, tour) {
    Player player("tour");
    Tourist tourist(player);
    player.start("main");

    tourist.enter("Assembly");
    tourist.enter("Home");
    tourist.enter("Home");
    tourist.enter("Race");
    tourist.enter("Shops");
    EXPECT_EQ(player.scene(), "MainMenu");
    tourist.enter("Home");
    tourist.enter("Race");
    player.tap("Start");
    player.tap("levels/5");
    tourist.enter("trucks/0");
    tourist.enter("Race");

    tourist.goTo(kMenu);
    player.shot("front page");
    // Tiles that arrive at the assembly go on into the race, so that the scene behind it is
    // visited as well.
    tourist.browse("levels", "levelPages", [&] {
        if (player.scene() == "TruckAssembling") tourist.enter("Race");
    });
    tourist.browse("sites", "sitePages");
    std::set<std::string> jobs;
    tourist.browse("jobs", "jobPages", [&] { jobs.insert(player.object("/*/activity").path()); });
    // The set drops repeats, so 20 means twenty different activities and not merely twenty tiles.
    EXPECT_EQ(jobs.size(), 20u);

    tourist.goTo(kMenu);
    tourist.enter("front/tiles/garage");
    EXPECT_EQ(player.scene(), "RepairingLevel");

    tourist.unlockAndEnter("drivers");
    player.shot("drivers");
    for (const char* driver : {"stand0/0", "stand3/3"}) {
        player.tap(driver);
        player.wait(1);
    }
    player.shot("the fox drives");
    tourist.enter("Next");
    // Two drivers were tapped, and the later choice, number 3, is the one that counts.
    EXPECT_EQ(player.key("DriverNumber"), 3);

    tourist.unlockAndEnter("gifts");
    player.shot("gift boxes");
    for (int gift = 0; gift < 6; ++gift) {
        tourist.enter("gifts/#" + std::to_string(gift));
        tourist.enter("Home");
    }
    tourist.enter("Home");
    EXPECT_FALSE(player.isShown("gifts/lock"));

    tourist.enter("Home");
    for (const char* crop : {"corn", "apple"}) {
        for (int station = 0; station < 6; ++station) tourist.joinStory(crop, station);
    }

    // Some scenes follow another and no menu leads to them: the walkthroughs from the title that play on
    // into them say so.
    std::set<std::string> reached = tourist.visited;
    for (const auto& [walkthrough, scenes] : ReachesFromTitle::all()) {
        // Without this check, a renamed or deleted walkthrough would still have its scenes counted
        // as reached.
        EXPECT_TRUE(walkthroughs().contains(walkthrough)) << "there is no walkthrough " << walkthrough;
        reached.insert(scenes.begin(), scenes.end());
    }
    // Starts as the full list of scene files and loses the test scenes and those reached. Whatever
    // is left is printed by name when the comparison fails.
    std::set<std::string> missed;
    const fs::path scenes = buildFolder() / "content" / "scenes";
    for (const fs::path& file : filesUnder(scenes, ".json")) missed.insert(nameUnder(scenes, file));
    std::erase_if(missed, [&](const std::string& scene) {
        return scene.starts_with("tests/") || reached.contains(scene);
    });
    EXPECT_EQ(missed, std::set<std::string>());
    // A scene added to the game or taken out of it changes this number, even when every scene can
    // be reached.
    EXPECT_EQ(std::ssize(reached), 51) << "the fifty of the game and the question about ads";
}

const std::set<std::string> kMenus = {"main",     "selection", "constructionSelection",
                                      "MainPage", "MainMenu",  "LevelSelection"};

// Also those that the tour only hears of, where a child may want to leave halfway.
TEST(Tour, EverySceneHasAWayHome) {
    const fs::path scenes = buildFolder() / "content" / "scenes";
    for (const fs::path& file : filesUnder(scenes, ".json")) {
        const std::string scene = nameUnder(scenes, file);
        // The title is skipped because it is where the ways home end.
        if (scene.starts_with("tests/") || scene == "main") continue;
        SCOPED_TRACE(scene);
        Player player;
        player.start(scene);
        player.wait(0.5f);
        // Where there is a "Back" button it is tapped first, and "Leave" is preferred to "Home" if
        // it shows, in the same order as the tour does it.
        if (player.canPress("Back")) player.tap("Back");
        player.tap(player.isShown("Leave") ? "Leave" : "Home");
        player.waitUntil({[&] { return player.scene() != scene; }, "another scene is there"});
        EXPECT_TRUE(kMenus.contains(player.scene())) << "it led to " << player.scene();
    }
}

}  // namespace
}  // namespace tt

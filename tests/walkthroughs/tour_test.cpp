#include <gtest/gtest.h>

#include <set>

#include "support/player.h"

namespace tt {
namespace {

const std::string kMenu = "constructionSelection";

// Goes where the menus lead, and remembers where it has been.
class Tourist {
public:
    explicit Tourist(Player& player) : player_(player) {}

    void enter(const Place& button) {
        const std::string from = player_.scene();
        player_.tap(button);
        player_.waitUntil([&] { return player_.scene() != from; });
        player_.wait(0.6f);
        visited.insert(player_.scene());
    }

    // From anywhere, by Home buttons and then through the hub.
    void openMenu() {
        while (player_.scene() != kMenu) {
            const std::string& scene = player_.scene();
            enter(scene == "main" ? "Play" : scene == "selection" ? "Building" : "Home");
        }
    }

    // Visits each tile behind one of the front page's doors.
    void browse(const std::string& door, const std::string& section,
                const std::function<void()>& onArrival = {}) {
        for (int page = 0, tile = 0;;) {
            openMenu();
            player_.tap("front/tiles/" + door);
            for (int turned = 0; turned < page; ++turned) player_.tap(section + "/*/Right");
            const std::string path = section + "/page" + std::to_string(page);
            if (tile == 0) {
                player_.wait(1.2f);
                player_.shot(door);
            }
            const bool lastTile = tile + 1 == player_.count(path + "/tiles/*");
            const bool lastPage = !player_.isShown(path + "/Right");
            enter(path + "/tiles/#" + std::to_string(tile));
            if (onArrival) onArrival();

            if (lastTile && lastPage) return;
            page += lastTile;
            tile = lastTile ? 0 : tile + 1;
        }
    }

    void unlockAndEnter(const std::string& door) {
        openMenu();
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

    tourist.enter("Race");
    tourist.enter("Shops");
    EXPECT_EQ(player.scene(), "MainMenu");
    tourist.enter("Home");

    tourist.openMenu();
    player.shot("front page");
    tourist.browse("levels", "levelPages");
    tourist.browse("sites", "sitePages");
    std::set<std::string> jobs;
    tourist.browse("jobs", "jobPages", [&] { jobs.insert(player.object("/*/activity").path()); });
    EXPECT_EQ(jobs.size(), 20u);

    tourist.openMenu();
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
    player.tap("pages/corn");
    player.wait(2.5f);
    player.shot("hub");

    for (const char* scene : {"Level6", "Level8", "CementTruck", "TruckAssembling", "GirlsCar", "Dump1",
                              "Builder1", "Oil1", "Fire1", "Cem1"}) {
        EXPECT_TRUE(tourist.visited.contains(scene)) << scene;
    }
}

}  // namespace
}  // namespace tt

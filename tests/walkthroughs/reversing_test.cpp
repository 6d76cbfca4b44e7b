/*
 * Puts a child's likely driving mistakes to eleven construction scenes, started one after another
 * by the same simulated player. Where a site allows reversing, the vehicle backs off first; it
 * then drives on until Forward goes away, and must have stayed in sight both times. A second part
 * replays "RoadRoller" by itself, to leave a patch half done and come back to it.
 */
#include <gtest/gtest.h>

#include "game/construction/manager.h"
#include "support/player.h"

namespace tt {
namespace {

bool inSight(const Object& vehicle) {
    return Place(vehicle).areaInSight().has_value();
}

// A child may first drive the wrong way, where there is a way back, and tap a button again as it goes.
TEST(Walkthrough, site_reversing) {
    Player player("site_reversing");
    // A null opening or target leaves out that tap, and a null target also ends the round early.
    const struct {
        const char *scene, *opening, *target;
        bool reverses;
    } sites[] = {
        {"BackhoiWorking", nullptr, "target/button", false},
        {"crane", nullptr, "target/button", false},
        {"Crane1", nullptr, "target/button", false},
        {"Drill1", "jobs/Drill", "target/button", false},
        {"Drill2", nullptr, "target/button", false},
        {"CementTruck", nullptr, nullptr, true},
        {"RoadRoller", nullptr, nullptr, true},
        {"Level7", "jobs/school", nullptr, true},
        {"Level8", nullptr, "@color", true},
        {"Level9", nullptr, "@blockShadow", true},
        {"Level10", nullptr, "@blockShadow", true},
    };
    for (const auto& site : sites) {
        player.start(site.scene);
        if (site.opening) player.tap(site.opening);
        if (site.reverses) player.hold("Backward", 4);
        const Object& vehicle = *player.get<Manager>("Manager").CurrentTruck;
        EXPECT_TRUE(inSight(vehicle)) << site.scene << ": it backed off the site";
        if (std::string(site.scene) == "Level10") player.shot("backed up");

        player.holdUntil("Forward", gone("Forward"));
        EXPECT_TRUE(inSight(vehicle)) << site.scene;
        if (!site.target) continue;
        player.tap(site.target);
        // There is no wait between the tap and this check, so the button has to refuse a second
        // press at once.
        EXPECT_FALSE(player.canPress(site.target)) << site.scene << ": one tap starts the work";
        player.wait(1);
    }

    // The drum rolls back off its patch half done, and finishes it when it comes back.
    player.start("RoadRoller");
    player.holdUntil("Forward", gone("Forward"));
    player.waitUntil(shown("Forward"));
    player.hold("Forward", 1);
    // One second forward and three back is a net move backwards, which takes the drum off the
    // patch.
    player.hold("Backward", 3);
    player.shot("off the patch");
    EXPECT_TRUE(player.isShown("patch0"));
    player.holdUntil("Forward", gone("Forward"));
    player.holdUntil("Backward", shown("Forward"));
    player.waitUntil(gone("patch0"));
    player.shot("rolled after all");
}

}  // namespace
}  // namespace tt

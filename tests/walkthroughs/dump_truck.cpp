#include "walkthroughs/dump_truck.h"

#include <gtest/gtest.h>

namespace tt {

void loadDumpTruck(Player& player) {
    player.wait(2);
    player.shot("the truck waits");
    for (const char* slot : {"slots/0", "slots/1", "slots/2", "slots/3"}) {
        player.drag("@nail4", "slots");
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
}

}  // namespace tt

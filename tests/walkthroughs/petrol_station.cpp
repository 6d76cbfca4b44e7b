#include "walkthroughs/petrol_station.h"

#include <gtest/gtest.h>

namespace tt {

void fillUp(Player& player) {
    player.wait(2.2f);
    player.press("@itemBag");
    player.moveTo({700, 250});
    player.shot("nozzle in hand");
    player.moveTo("@block");
    player.waitUntil(shown("PetButton"));
    player.release();

    player.hold("PetButton", 8);
    player.shot("half full");
    player.holdUntil("PetButton", gone("PetButton"));
    player.wait(0.7f);
    player.shot("driving off");
    player.waitUntil([&] { return player.scene() != "PetrolFilling"; });
}

TEST(Walkthrough, petrol_tractor) {
    Player player("petrol_tractor");
    player.start("PetrolFilling", {{"activityNumber", 1}});

    player.wait(2.2f);
    const Vec3 holster = player.object("@itemBag").position();
    player.drag("@itemBag", {1000, 150});
    player.wait(1);
    EXPECT_EQ(player.object("@itemBag").position(), holster) << "a wrong drop glides back";
    EXPECT_FALSE(player.isShown("PetButton"));

    fillUp(player);
    EXPECT_EQ(player.scene(), "mudWorking");
}

TEST(Walkthrough, petrol_harvester) {
    Player player("petrol_harvester");
    player.start("PetrolFilling", {{"Turn2", 1}, {"activityNumber", 3}, {"Turn", 25}, {"PetrolNumber", 1}});
    fillUp(player);
    EXPECT_EQ(player.scene(), "tractorWorking");
    EXPECT_EQ(player.key("Turn"), 26);
}

}  // namespace tt

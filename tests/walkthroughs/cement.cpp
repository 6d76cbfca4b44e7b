/*
 * Drives the cement truck to the hopper, fills three bars from bags and one by mixing, then drives
 * on to the cottage. The filling stands apart from the driving, so the station can be played by
 * itself.
 */
#include "walkthroughs/cement.h"

#include <gtest/gtest.h>

namespace tt {

void fillBar(Player& player, const std::string& control) {
    player.press(control);
    player.wait(4);
    player.shot(control);
    // With the 4 seconds already held, a bar has about 8.1 seconds to fill.
    player.waitUntil(gone("StatusSlider"), 4.1f);
    player.release();
}

void mixCement(Player& player) {
    // The bags go in one after another, each held until its own bar is gone.
    for (const char* bag : {"CementBag", "CementBag2", "CementBag3"}) fillBar(player, bag);
    player.wait(2);
    player.shot("ready to mix");
    fillBar(player, "Mix");
}

TEST(Walkthrough, site_CementTruck) {
    Player player("site_CementTruck");
    player.start("CementTruck");
    player.hold("Backward", 2);
    player.hold("Forward", 2);
    player.shot("on the road");
    player.holdUntil("Forward", gone("EndColl"));
    player.wait(1.4f);
    player.shot("closing in");
    player.waitUntil(pressable("CementBag"));
    player.wait(2);
    player.shot("the hopper");
    mixCement(player);

    player.holdUntil("Forward", gone("EndColl2"));
    player.wait(1.8f);
    player.shot("pouring");
    player.wait(2.9f);
    player.shot("the cottage");
    player.waitUntil(shown("LevelUp"));
    player.wait(2);
    player.shot("level up");
}

}  // namespace tt

/*
 * Taps from the title to the building menu and on to the gift boxes, waiting for each scene before
 * touching it.
 */
#include "walkthroughs/from_title.h"

namespace tt {

void openBuildingMenu(Player& player) {
    player.start("main");
    player.tap("Play");
    player.waitForScene("selection");
    player.tap("Building");
    player.waitForScene("constructionSelection");
}

void openGiftBoxes(Player& player) {
    openBuildingMenu(player);
    player.tap("gifts/lock");
    player.tap("Open");
    player.tap("front/tiles/gifts");
    player.waitForScene("MainPage");
}

}  // namespace tt

#pragma once

#include "support/player.h"

namespace tt {

// By touch from the title, as a child with a new tablet would go.
void openBuildingMenu(Player& player);  // "constructionSelection"
void openGiftBoxes(Player& player);     // unlocks their door on the building menu, into "MainPage"

}  // namespace tt

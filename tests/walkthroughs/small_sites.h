#pragma once

#include "support/player.h"

namespace tt {

// Plays "Builder2" up to its level-up panel.
void buildToyShop(Player& player);

}  // namespace tt

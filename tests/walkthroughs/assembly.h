#pragma once

#include "support/player.h"

namespace tt {

// Plays "TruckAssembling" until the finished truck is driving off.
void assembleTruck(Player& player);

}  // namespace tt

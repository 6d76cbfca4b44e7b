#pragma once

#include "support/player.h"

namespace tt {

// Works the six spots of "mudWorking", "mudWorking2" or "mudWorking3". The first two then end by themselves.
void workSixSpots(Player& player);
// Plays all of "mudWorking3", until "DumpTruck3" is loaded.
void harvestApples(Player& player);

}  // namespace tt

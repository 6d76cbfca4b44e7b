#pragma once

#include "support/player.h"

namespace tt {

// Plays "DumpTruck" until the loaded truck drives off.
void loadDumpTruck(Player& player);

}  // namespace tt

#pragma once

#include "support/player.h"

namespace tt {

// Holds the pedal until `there`, and presses it again after each hurdle.
void driveUntil(Player& player, const Condition& there);
void tipLoad(Player& player);
void shovelMud(Player& player);

// Plays "DumpTruck2" until "mudWorking2" is loaded.
void haulToWaterTower(Player& player);
// Plays "DumpTruck3" until the level-up panel shows.
void haulToMarket(Player& player);

}  // namespace tt

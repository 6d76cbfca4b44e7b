#pragma once

#include <string>
#include <vector>

#include "support/player.h"

namespace tt {

// Plays "WashingLevel" by the story's keys, every offered repair included, until the story step is due.
void playGarage(Player& player);

// Its pieces, which also serve "RepairingLevel".
enum class Rinse { Blower, Roller };
void washUpToPolish(Player& player, Rinse rinse = Rinse::Blower);
void dryWithTowel(Player& player);
// Finds the faults of those two circles (1 to 3).
void scan(Player& player, int first = 1, int second = 2);
void scanAndMend(Player& player, int first = 1, int second = 2);
// Plays the job that has just opened, until the vehicle is back in view.
void mend(Player& player, const std::string& job);

}  // namespace tt

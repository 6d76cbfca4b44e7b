#pragma once

#include "support/player.h"

namespace tt {

// Holds a bag or a button until the bar is full, with a picture halfway.
void fillBar(Player& player, const std::string& control);

// Plays the cement station, from its first bag to the end of the mixing.
void mixCement(Player& player);

}  // namespace tt

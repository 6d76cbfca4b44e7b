#pragma once

#include "support/player.h"

namespace tt {

// Plays "PetrolFilling" until the next scene is there.
void fillUp(Player& player);

}  // namespace tt

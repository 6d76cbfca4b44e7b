#pragma once

#include "support/player.h"

namespace tt {

// Plays whichever task "tractorWorking" has set up, until the next scene is there.
void workTheField(Player& player);

}  // namespace tt

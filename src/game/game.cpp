#include "game/game.h"

namespace tt {

void registerGame(Registry& registry) {
    registerCommon(registry);
    registerConstruction(registry);
}

}  // namespace tt

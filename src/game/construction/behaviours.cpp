/*
 * Hands the registry three construction behaviour types, each under a text name spelled the same
 * as its class.
 */
#include "engine/scene/registry.h"
#include "game/construction/close_up.h"
#include "game/construction/drag.h"
#include "game/construction/manager.h"
#include "game/game.h"

namespace tt {

void registerConstruction(Registry& registry) {
    registry.add<CloseUp>("CloseUp");
    registry.add<Drag>("Drag");
    registry.add<Manager>("Manager");
}

}  // namespace tt

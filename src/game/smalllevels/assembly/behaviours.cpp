/*
 * Registers the truck puzzle's manager, its loose parts and the spawner's settings with the
 * registry under their class names.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/smalllevels/assembly/assembly_manager.h"
#include "game/smalllevels/assembly/items_drag.h"

namespace tt {

void registerAssembly(Registry& registry) {
    registry.add<AssemblyManager>("AssemblyManager");
    registry.add<ItemsDrag>("ItemsDrag");
    registry.add<ItemSpawner>("ItemSpawner");
}

}  // namespace tt

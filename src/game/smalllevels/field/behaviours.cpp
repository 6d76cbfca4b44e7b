/*
 * Adds the field's three behaviours to the registry, each under a string equal to its class name.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/smalllevels/field/animator_controller.h"
#include "game/smalllevels/field/crop_row.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {

void registerField(Registry& registry) {
    registry.add<AnimatorController>("AnimatorController");
    registry.add<CropRow>("CropRow");
    registry.add<LevelsManagers>("LevelsManagers");
}

}  // namespace tt

/*
 * Registers the petrol station's hose and manager under the texts that equal their class names.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/smalllevels/petrol/fuel_hose.h"
#include "game/smalllevels/petrol/petrol_manager.h"

namespace tt {

void registerPetrol(Registry& registry) {
    registry.add<FuelHose>("FuelHose");
    registry.add<petrolManager>("petrolManager");
}

}  // namespace tt

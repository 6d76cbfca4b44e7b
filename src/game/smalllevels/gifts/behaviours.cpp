/*
 * Adds the gift box behaviour to the registry under its class name.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/smalllevels/gifts/girls_car_manager.h"

namespace tt {

void registerGifts(Registry& registry) {
    registry.add<GirlsCarManager>("GirlsCarManager");
}

}  // namespace tt

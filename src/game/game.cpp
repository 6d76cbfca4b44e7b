#include "game/game.h"

namespace tt {

void registerGame(Registry& registry) {
    registerCommon(registry);
    registerShell(registry);
    registerAds(registry);
    registerAssembly(registry);
    registerConstruction(registry);
    registerGarage(registry);
    registerActivities(registry);
    registerField(registry);
    registerPetrol(registry);
    registerGifts(registry);
    registerRace(registry);
}

}  // namespace tt

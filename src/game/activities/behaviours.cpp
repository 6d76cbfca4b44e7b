#include "engine/scene/registry.h"
#include "game/activities/working_level_manager.h"
#include "game/game.h"

namespace tt {

void registerActivities(Registry& registry) {
    registry.add<WorkingLevelManager>("WorkingLevelManager");
}

}  // namespace tt

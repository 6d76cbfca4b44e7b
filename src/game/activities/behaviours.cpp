#include "engine/scene/registry.h"
#include "game/activities/under_way.h"
#include "game/activities/working_level_manager.h"
#include "game/game.h"

namespace tt {

void registerActivities(Registry& registry) {
    registry.add<UnderWay>("UnderWay");
    registry.add<WorkingLevelManager>("WorkingLevelManager");
}

}  // namespace tt

/*
 * Adds five behaviours to the registry, each under a string spelled exactly like its class, so
 * renaming a class means changing its string and whatever looks it up by that name.
 */
#include "engine/scene/registry.h"
#include "game/activities/activity_manager.h"
#include "game/activities/bridge_activity.h"
#include "game/activities/plaza_manager.h"
#include "game/activities/under_way.h"
#include "game/activities/working_level_manager.h"
#include "game/game.h"

namespace tt {

void registerActivities(Registry& registry) {
    registry.add<ActivityManager>("ActivityManager");
    registry.add<BridgeActivity>("BridgeActivity");
    registry.add<PlazaManager>("PlazaManager");
    registry.add<UnderWay>("UnderWay");
    registry.add<WorkingLevelManager>("WorkingLevelManager");
}

}  // namespace tt

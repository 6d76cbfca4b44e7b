/*
 * Adds the garage's behaviours to the registry, each under a string equal to its C++ type name.
 * Renaming a type therefore leaves its registered name unchanged unless the string is edited too.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/garage/drag2.h"
#include "game/garage/gauges.h"
#include "game/garage/repair_manager.h"
#include "game/garage/tool_drags.h"
#include "game/garage/washing_manager.h"
#include "game/garage/wrench.h"

namespace tt {

void registerGarage(Registry& registry) {
    registry.add<Drag2>("Drag2");
    registry.add<DragRotateSlowDown>("DragRotateSlowDown");
    registry.add<Gauge>("Gauge");
    registry.add<ReadyLight>("ReadyLight");
    registry.add<RepairManager>("RepairManager");
    registry.add<ToolCollider>("ToolCollider");
    registry.add<ToolDrag>("ToolDrag");
    registry.add<ToolDrag1>("ToolDrag1");
    registry.add<WashingManager>("WashingManager");
}

}  // namespace tt

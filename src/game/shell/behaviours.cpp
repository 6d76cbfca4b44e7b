/*
 * Registers the title, the hub, the exit dialog and the padlocks with the engine's registry, each
 * under its own class name.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/shell/exit_canvas.h"
#include "game/shell/main_manger.h"
#include "game/shell/selection.h"
#include "game/shell/vendel_ad_script.h"

namespace tt {

void registerShell(Registry& registry) {
    registry.add<ExitCanvas>("ExitCanvas");
    registry.add<mainManger>("mainManger");
    registry.add<selection>("selection");
    registry.add<VendelAdScript>("VendelAdScript");
}

}  // namespace tt

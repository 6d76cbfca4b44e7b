/*
 * Shows the first child on a back press and quits the game when the dialog's handler is called.
 */
#include "game/shell/exit_canvas.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/services.h"

namespace tt {

void ExitCanvas::describe(Schema& schema) {
    HANDLERS(Exit1);
}

void ExitCanvas::onFrame() {
    if (input().backPressed()) object().child(0)->show();
}

void ExitCanvas::Exit1() {
    device().quit();
}

}  // namespace tt

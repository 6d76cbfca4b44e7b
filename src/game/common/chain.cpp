#include "game/common/chain.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace tt {

void chain::onEnable() {
    // A cycle left over from a quick tap of the pedal would flip out of step with this one.
    stopRoutines("startChain");
    start(startChain(), "startChain");
}

Routine chain::startChain() {
    constexpr float kPictureSeconds = 0.1f;
    while (isEnabled()) {
        showOwnPicture(true);
        co_await realSeconds(kPictureSeconds);
        showOwnPicture(false);
        co_await realSeconds(kPictureSeconds);
    }
}

void chain::showOwnPicture(bool own) {
    object().get<SpriteRenderer>().setEnabled(own);
    object().child(0)->get<SpriteRenderer>().setEnabled(!own);
}

}  // namespace tt

/*
 * Plays the roller sound for contacts that repeat, with isRollerSound turning calls away until it
 * is cleared.
 */
#include "game/construction/drag.h"

#include "game/common/sound_banks.h"

namespace tt {

void Drag::playRollerSound() {
    if (!sounds::Instance || !sounds::Instance->RollerSound || isRollerSound) return;
    sounds::Instance->RollerSound->play();
    isRollerSound = true;
    start(soundWattt());
}

}  // namespace tt

/*
 * Turns the music on or off and swaps the picture of the pressed switch; the flag flips last
 * because both steps read it.
 */
#include "game/shell/menu.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace tt {

void Menu::describe(Schema& schema) {
    FIELDS(isSound, SoundOn, SoundOff, bgSound);
    HANDLERS(SoundSwitch);
}

void Menu::SoundSwitch() {
    input().selected()->get<Image>().sprite = isSound ? SoundOn : SoundOff;
    if (isSound) {
        bgSound->play();
    } else {
        bgSound->stop();
    }
    isSound = !isSound;
}

}  // namespace tt

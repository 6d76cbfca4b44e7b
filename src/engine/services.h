#pragma once

#include "platform/device.h"

namespace tt {

class SoundLibrary;
class Speaker;
class SpriteLibrary;

// The parts of the running engine that have no header of their own to offer them.
Device& device();
Speaker& speaker();
SpriteLibrary& sprites();
SoundLibrary& soundLibrary();

}  // namespace tt

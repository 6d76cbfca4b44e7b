#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace tt {

// Keeps the clips, particles and pulses on and under its object going while the game is paused.
class RealTime : public Component {};

// The seconds by which an object's picture moves on in this frame.
inline float pictureSeconds(const Object& object) {
    const float scaled = gameClock().delta();
    if (scaled == kFrameSeconds || object.find<RealTime>()) return kFrameSeconds;
    return object.parent() ? pictureSeconds(*object.parent()) : scaled;
}

}  // namespace tt

#pragma once

#include <string>

namespace tt {

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        Back,
        Axis,
        Text,
        Backspace,
        FocusLost,
        FocusGained,
    };

    Kind kind = Kind::FingerDown;
    int finger = 0;  // the same from down to up; the mouse is a finger too
    float x = 0;     // stage pixels from the top left; beyond the stage in the margins
    float y = 0;
    float axis = 0;      // -1 left, 0 at rest, 1 right
    std::string text{};  // UTF-8
};

}  // namespace tt

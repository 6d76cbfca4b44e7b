#pragma once

#include "game/common/draggable.h"

namespace tt {

// Whatever can be dragged or tapped on a building site, and the parts of vehicles that report contacts.
// It knows no task: its tables (drag_touches.cpp, drag_contacts.cpp) hand everything to the controllers.
class Drag : public Draggable {
public:
    void onPress() override;
    void onRelease() override;
    void onTriggerEnter(Ref<Object> other) override;
    void onTriggerStay(Ref<Object> other) override;

    // Starts the roller's sound, at most once in four seconds.
    void playRollerSound();
};

}  // namespace tt

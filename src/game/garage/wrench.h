#pragma once

#include "engine/scene/object.h"

namespace tt {

// A wrench: while it is enabled, a finger anywhere on the screen turns it and the vehicle's nut with it.
// Its object has a Rotate, and a hint as child 0.
class DragRotateSlowDown : public Behaviour {
public:
    void onFrame() override;

private:
    void onDisable() override;
};

}  // namespace tt

#pragma once

#include "engine/scene/object.h"

namespace tt {

// Turns a vehicle's tyres and runs its track while a tween or a clip moves it. Its CarController, enabled
// or not, names them, and does the same by itself while it drives.
class Trundle : public Behaviour {
public:
    void onAfterFrame() override;

private:
    void onEnable() override { lastX_ = object().position().x; }

    float lastX_ = 0;
    bool wasCarried_ = false;
};

}  // namespace tt

#pragma once

#include "engine/scene/object.h"

namespace tt {

// Keeps its object level with another along x: a camera that travels with a vehicle.
class Follower : public Behaviour {
public:
    Ref<Object> target;
    float lead = 0;           // how far to the right of the target it stays
    float pace = 0;           // if set, it catches up by at most so many units a frame
    bool onwardOnly = false;  // it waits while the target goes back
    Ref<Object> carried;      // what it moves, if not its own object

    void describe(Schema& schema) override;
    void onAfterFrame() override;
};

}  // namespace tt

#pragma once

#include "engine/scene/component.h"

namespace tt {

// The story steps at the ends of the tractor field's drives. Each drive's clip calls its own.
class AnimatorController : public Behaviour {
public:
    void describe(Schema& schema) override;

    void FirstEnd();     // ploughing and mowing
    void ThirdEnd();     // sowing
    void ThirdEnd2();    // spreading compost
    void FourthEnd();    // watering
    void FifththEnd();   // spraying
    void FifththEnd2();  // harvesting
    void Act1();         // hauling stones
};

}  // namespace tt

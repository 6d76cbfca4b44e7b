#pragma once

#include "engine/scene/object.h"

namespace tt {

// Brings a vehicle to life whenever it moves along x, be it by arrow, tween or clip. If it has a
// CarController, the tyres roll also when that is not what moves it.
class UnderWay : public Behaviour {
public:
    Ref<Object> track;  // optional; its flip-book runs
    Objects shows;      // shown only then

    void describe(Schema& schema) override;
    void onAfterFrame() override;

private:
    void onEnable() override { lastX_ = object().position().x; }

    float lastX_ = 0;
};

}  // namespace tt

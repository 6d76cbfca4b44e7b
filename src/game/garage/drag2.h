#pragma once

#include "game/common/draggable.h"

namespace tt {

// The garage's tools, parts and circles. It knows no task: its tables (drag2_touches.cpp, drag2_contacts.cpp)
// hand everything to the controllers, by names and tags alone. Tagged "lips", it stretches toward the finger.
class Drag2 : public Draggable {
public:
    void describe(Schema& schema) override;

    // For a scene that has its own order of tools.
    void offer();
    void withhold();

    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onTriggerEnter(Ref<Object> other) override;
    void onTriggerStay(Ref<Object> other) override;
    void onTriggerExit(Ref<Object> other) override;

private:
    void routePress();
    void routeRelease();
    void stopPulsing();
    bool isStretchy() const { return object().tag() == "lips"; }

    Vec3 tempPos{0};    // where the stretch is anchored
    float counter = 0;  // and how far from there the finger is
};

}  // namespace tt

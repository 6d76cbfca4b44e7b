#pragma once

#include "engine/scene/object.h"

namespace tt {

// A loose part of the truck puzzle, tagged "TruckPart" and named like its slot. It shows the slot while it
// is held, and matches once it touches the slot after its release.
class ItemsDrag : public Behaviour {
public:
    static constexpr float kGrowth = 0.3f;  // added to its scale when picked up, and again when matched

    bool isStop = false;  // matched
    bool isDone = false;  // gliding back
    bool isUp = false;    // released, so it may match
    Vec3 startPos{0};
    Vec3 tempScale{0.7f};  // its scale at rest

    // A scene may set these, but nothing reads them.
    int order = 0, childNumber = 0;
    Color cl{0, 0, 0, 0};
    Ref<Object> temp, TempParent;

    void describe(Schema& schema) override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onFrame() override;
    void onTriggerStay(Ref<Object> other) override;  // also comes on the step of the entry

private:
    bool isTruckPart() const { return object().tag() == "TruckPart"; }
    void bounceTo(Vec3 scale);
};

// Only holds settings for a stream of parts; nothing reads them.
class ItemSpawner : public Component {
public:
    Objects Items;
    Ref<Object> parent, mover;
    float distance = 1000;
    std::string itemName = "Item";
    float betweenItems = 1.4f, betweenEachItemSet = 14, itemsDurationOnEachSet = 14;

    void describe(Schema& schema) override;
};

}  // namespace tt

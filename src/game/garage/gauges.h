#pragma once

#include "engine/scene/schema.h"
#include "engine/ui/controls.h"
#include "game/common/draggable.h"

namespace tt {

// Takes its object from one pose to another as a progress bar fills, and never back.
class Gauge : public Behaviour {
public:
    struct Pose {
        Vec2 shift{0}, scale{1};
        float angle = 0;

        void describe(Schema& schema) { FIELDS(shift, scale, angle); }
    };

    Ref<Slider> bar;
    Pose from, to;

    void describe(Schema& schema) override { FIELDS(bar, from, to); }
    void onAfterFrame() override;

private:
    void onCreate() override;
    void pose();

    Vec3 rest_{0};
    float progress_ = 0;
};

// Its sprite is lit while the child may take the tool.
class ReadyLight : public Behaviour {
public:
    Ref<Draggable> tool;

    void describe(Schema& schema) override { FIELDS(tool); }
    void onAfterFrame() override;
};

}  // namespace tt

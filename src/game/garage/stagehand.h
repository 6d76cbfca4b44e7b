#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/controls.h"
#include "game/common/draggable.h"

namespace tt {

// The garage's controllers only show and hide a step's own objects. This dresses the stage to match: each cue
// acts when all its objects have come into view, or have all left it.
class Stagehand : public Behaviour {
public:
    struct Cue {
        Objects shown, gone;  // only what was once showing counts as gone
        float delay = 0;
        Binding<> actions;

        bool armed = false;
        void describe(Schema& schema) { FIELDS(shown, gone, delay, actions); }
    };

    std::vector<Cue> cues;

    void describe(Schema& schema) override { FIELDS(cues); }
    void onAfterFrame() override;

private:
    void onCreate() override;
    Routine actLater(const Cue* cue);
};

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

// A wheel that turns as far as it travels, whatever moves its vehicle.
class Rolling : public Behaviour {
public:
    float radius = 0.5f;  // in its own units

    void describe(Schema& schema) override { FIELDS(radius); }
    void onStart() override { lastX_ = object().position().x; }
    void onAfterFrame() override;

private:
    float lastX_ = 0;
};

}  // namespace tt

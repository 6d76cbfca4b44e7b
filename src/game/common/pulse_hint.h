#pragma once

#include "engine/scene/object.h"

namespace tt {

// Beats like a heart while enabled, to show what to touch next. A beat that has begun is finished.
class HeartBeatAnimationEffect : public Behaviour {
public:
    float intensity = 1.1f;  // the scale at the top of a beat, as a multiple of the scale on start
    float animSpeed = 1;
    float delay = 0;  // seconds before every beat

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

private:
    Routine animatePulse();
    void showScale(Vec2 from, Vec2 to, float progress);

    bool animationFlag = false;  // a beat may start
    float startScaleX = 0, startScaleY = 0, endScaleX = 0, endScaleY = 0;
    int timesHidden_ = 0;  // when the beat began
};

}  // namespace tt

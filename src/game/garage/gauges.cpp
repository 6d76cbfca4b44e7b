/*
 * Updates two displays after each frame: a pose blended by how far a bar has filled, and a sprite
 * that follows a tool's isStop flag.
 */
#include "game/garage/gauges.h"

#include <algorithm>

#include "game/garage/steps.h"

namespace tt {
void Gauge::onCreate() {
    rest_ = object().localPosition();
    pose();
}

void Gauge::onAfterFrame() {
    // Keeps the highest fill seen, so clearing the bar for the next step doesn't move the object
    // back.
    progress_ = std::max(progress_, bar->value() / garage::kFullBar);
    pose();
}

void Gauge::pose() {
    object().setLocalPosition(rest_ + Vec3(blend(from.shift, to.shift, progress_), 0));
    object().setLocalScale({blend(from.scale, to.scale, progress_), 1});
    object().setLocalRotation({0, 0, blend(from.angle, to.angle, progress_)});
}

void ReadyLight::onAfterFrame() {
    object().get<SpriteRenderer>().setEnabled(!tool->isStop);
}

}  // namespace tt

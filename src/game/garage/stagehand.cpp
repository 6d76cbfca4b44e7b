/*
 * Raises a cue's actions when its condition becomes true, namely that all its shown objects are
 * active and none of its gone ones are. The check runs after each frame, and a cue must see its
 * condition fail before it can act again. The remaining behaviours pose a gauge, light a sprite
 * and roll an object as it moves.
 */
#include "game/garage/stagehand.h"

#include <algorithm>

#include "game/garage/steps.h"

namespace tt {
namespace {

bool isShowing(const Ref<Object>& object) {
    // A null reference counts as not showing: it blocks a cue as a shown object and satisfies it
    // as a gone one.
    return object && object->isActive();
}

}  // namespace

void Stagehand::onCreate() {
    // A cue that waits for something to go starts unarmed, so objects already absent at the start
    // don't set it off.
    for (Cue& cue : cues) cue.armed = cue.gone.empty();
}

void Stagehand::onAfterFrame() {
    for (Cue& cue : cues) {
        const bool due = std::all_of(cue.shown.begin(), cue.shown.end(), isShowing) &&
                         std::none_of(cue.gone.begin(), cue.gone.end(), isShowing);
        // exchange returns the old state and stores the new one: the first due frame acts and
        // disarms, later due frames are skipped, and a frame that isn't due arms it again.
        if (!std::exchange(cue.armed, !due) || !due) continue;
        cue.delay > 0 ? start(actLater(&cue)) : cue.actions.raise();
    }
}

// Holds a pointer into cues, which must not be resized during the delay. The condition isn't
// checked again before the actions run.
Routine Stagehand::actLater(const Cue* cue) {
    co_await seconds(cue->delay);
    cue->actions.raise();
}

void Gauge::onCreate() {
    rest_ = object().localPosition();
    pose();
}

void Gauge::onAfterFrame() {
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

// Turns by distance over radius, clockwise when moving right: 1 unit at a scaled radius of 0.5 is
// 2 radians, about -114.6 degrees.
void Rolling::onAfterFrame() {
    const float x = object().position().x;
    const float travelled = x - std::exchange(lastX_, x);
    if (travelled != 0)
        object().rotate({0, 0, -glm::degrees(travelled / (radius * object().worldScale().x))});
}

}  // namespace tt

/*
 * Extends the common dragging with a pulse that stops on touch, a stretch for objects tagged
 * "lips", and routing of presses and releases. The base class handles each event first, and
 * routing comes last.
 */
#include "game/garage/drag2.h"

#include "engine/input/input.h"
#include "game/common/pulse_hint.h"
#include "game/garage/steps.h"

namespace tt {

void Drag2::describe(Schema& schema) {
    Draggable::describe(schema);
    HANDLERS(offer, withhold);
}

void Drag2::offer() {
    garage::offerTool(object());
}

void Drag2::withhold() {
    lockItem(object());
}

void Drag2::stopPulsing() {
    if (auto* pulse = object().find<HeartBeatAnimationEffect>()) pulse->disable();
}

void Drag2::onPress() {
    Draggable::onPress();
    stopPulsing();
    if (isStretchy()) tempPos = object().position();
    routePress();
}

void Drag2::onDrag() {
    Draggable::onDrag();
    if (!isStop) stopPulsing();
    if (!isStretchy()) return;

    // Distance from the anchor set in onPress; a finger 3 units away gives a width of 1.5.
    counter = glm::distance(Vec2(tempPos), input().pointerInWorld());
    object().setLocalScale({counter / 2, object().localScale().y, 1});
}

void Drag2::onRelease() {
    Draggable::onRelease();
    if (isStretchy()) tween::scaleTo(object(), {0.1f, 1, 1}, 0.3f);
    routeRelease();
}

}  // namespace tt

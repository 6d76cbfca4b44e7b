/*
 * Moves a loose part with the finger and lets it glide home unless its slot takes it. A press and
 * a release tell the manager to show and hide slots, and a touch after the release hands part and
 * slot to PartMatch.
 */
#include "game/smalllevels/assembly/items_drag.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/smalllevels/assembly/assembly_manager.h"

namespace tt {

void ItemsDrag::describe(Schema& schema) {
    FIELDS(order, childNumber, cl, temp, TempParent);
}

void ItemsDrag::onPress() {
    // A part under a button that is caught gliding back keeps its old home, or each catch would
    // shift it.
    if (!isDone || !liesUnderButton(object())) startPos = object().position();
    isDone = false;
    if (!isTruckPart()) return;

    isUp = false;
    SoundManager::Instance->DropSound->play();
    // Caught in mid-bounce it is not at its resting size, and quick taps would blow it up.
    if (!tween::isTweening(object())) tempScale = object().localScale();
    AssemblyManager::Instance->HighLightPart(object().number().value_or(-1));
    bounceTo(tempScale + kGrowth);
}

void ItemsDrag::onDrag() {
    isDone = false;
    if (!isStop) followFinger(object());
}

void ItemsDrag::onRelease() {
    isDone = true;
    if (isTruckPart()) {
        isUp = true;
        bounceTo(tempScale);
    }
    AssemblyManager::Instance->HidePart();
}

void ItemsDrag::onFrame() {
    // Arrival clears isDone, so the next press records the home afresh.
    if (isDone && !isStop) isDone = !glideTowards(object(), startPos);
}

void ItemsDrag::onTriggerStay(Ref<Object> other) {
    if (!isUp || isStop || other->name() != object().name()) return;
    // Switched off first, so no other part of this name can match the slot.
    other->get<PolygonCollider>().disable();
    AssemblyManager::Instance->PartMatch(object(), other);
}

void ItemsDrag::bounceTo(Vec3 scale) {
    tween::scaleTo(object(), scale, 0.5f, {.ease = Ease::OutBounce});
}

void ItemSpawner::describe(Schema& schema) {
    FIELDS(Items, parent, mover, distance, itemName, betweenItems, betweenEachItemSet,
           itemsDurationOnEachSet);
}

}  // namespace tt

/*
 * Carries an item through press, drag and release: a press notes where it stood, a drag puts it
 * under the pointer, and a release raises isDone, on which onFrame glides it home. lockItem takes
 * an item out of this loop, after which drags and releases no longer move it. followFinger,
 * glideTowards and liesUnderButton keep no state and also work on an object without a Draggable.
 */
#include "game/common/draggable.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {
namespace {

constexpr float kGlideSpeed = 7;  // units a second

template <class T>
void disableIfThere(const Object& object) {
    if (T* component = object.find<T>()) component->disable();
}

// Works for a sound bank with a static Instance and a PickSound; if either is absent, the pick is
// silent.
template <class Bank>
void playPickSound() {
    if (Bank::Instance && Bank::Instance->PickSound) Bank::Instance->PickSound->play();
}

}  // namespace

void Draggable::describe(Schema& schema) {
    FIELDS(isStop, dragged);
}

void Draggable::onStart() {
    startPos = object().position();
}

void Draggable::onFrame() {
    if (isDone) isDone = !glideTowards(object(), startPos);
    if (!dragged) return;
    if (input().isHeld()) dragged->setPosition({input().pointerInWorld(), 0});
    if (input().wasReleased()) dragged->get<Image>().disable();
}

void Draggable::onPress() {
    playPickSound<sounds>();
    playPickSound<SoundManager>();
    // Home moves to the present place unless the item is caught gliding over a button. The test
    // reads isDone as it was before the press, so it has to come before the reset.
    if (!isDone || !liesUnderButton(object())) startPos = object().position();
    isDone = false;
    disableIfThere<ScaleHelper2>(object());
}

void Draggable::onDrag() {
    isDone = false;
    if (isStop) return;

    followFinger(object());
    disableIfThere<ScaleHelper2>(object());
}

void Draggable::onRelease() {
    if (!isStop) isDone = true;
}

Routine Draggable::soundWattt() {
    co_await seconds(4);
    isRollerSound = false;
}

void followFinger(Object& item) {
    item.setPosition({input().pointerInWorld(), item.position().z});
    if (auto* animation = item.find<Animation>()) animation->stop();
    disableIfThere<Animator>(item);
}

bool glideTowards(Object& item, Vec3 home) {
    // A frame of 0.02 seconds allows a step of 0.14 units.
    const Vec3 next = moveTowards(item.position(), home, kGlideSpeed * gameClock().delta());
    item.setPosition(next);
    return next == home;
}

bool liesUnderButton(const Object& item) {
    const Ref<Object> topmost = input().targetAt(stagePointOf(item));
    return topmost && topmost->find<Control>();
}

void lockItem(Ref<Object> item) {
    item->get<BoxCollider>().disable();
    disableIfThere<HeartBeatAnimationEffect>(*item);
    // An item can be accepted on its way back, and the glide would fight the controller's tween.
    Draggable& drag = item->get<Draggable>();
    // Besides stopping onDrag, this keeps onRelease from raising isDone again.
    drag.isStop = true;
    drag.isDone = false;
}

}  // namespace tt

/*
 * Starts the tweens behind a set of small behaviours, and two effects that other code calls
 * directly. The helpers share one enable and disable path and differ only in the tween that
 * startTween() begins.
 */
#include "game/common/tween_behaviours.h"

#include "engine/core/dice.h"
#include "engine/scene/schema.h"

namespace tt {

void TweenHelper::describe(Schema& schema) {
    FIELDS(FinalScale, easeType, loopType, time);
}

void TweenHelper::onEnable() {
    tween::resume(object());
    startTween();
}

void TweenHelper::onDisable() {
    tween::pause(object());
}

void MoveHelper::startTween() {
    tween::moveTo(object(), FinalScale, time, {.loop = loopType});
}

void RotateHelper::startTween() {
    tween::rotateTo(object(), FinalScale, time, {.ease = easeType, .loop = loopType});
}

// The base call is needed because FIELDS here names only the field that this type adds.
void ScaleHelper2::describe(Schema& schema) {
    TweenHelper::describe(schema);
    FIELDS(delay);
}

void ScaleHelper2::startTween() {
    tween::scaleTo(object(), FinalScale, time, {.ease = easeType, .loop = loopType, .delay = delay});
}

void Breathing::describe(Schema& schema) {
    FIELDS(amount);
}

void Breathing::onEnable() {
    // The target is relative: enabled at scale 1 with an amount of 0.05, it swings between 1 and
    // 1.05, half a second each way.
    tween::scaleTo(object(), object().localScale() + amount, 0.5f,
                   {.ease = Ease::Linear, .loop = Loop::PingPong});
}

void vibration::onStart() {
    const float bobSeconds = dice().real(0.8f, 1.2f);
    startIdling(object(), bobSeconds, dice().real(0.6f, 0.9f));
}

void startIdling(Object& vehicle, float bobSeconds, float wobbleSeconds) {
    tween::punchPosition(vehicle, {0, 0.04f, 0}, bobSeconds, {.space = Space::World, .loop = Loop::PingPong});
    tween::shakeRotation(vehicle, {0, 0, 0.3f}, wobbleSeconds, {.loop = Loop::PingPong});
}

// Takes 2.7 seconds in all. The first growth ends after 0.3 seconds and holds for 0.7 before the
// second begins. The picture is hidden at scale 200, not put back to its first size.
Routine growOverStage(Ref<Object> picture) {
    picture->show();
    tween::scaleTo(picture, Vec3(15), 0.3f);
    co_await seconds(1);
    tween::scaleTo(picture, Vec3(200), 0.3f);
    co_await seconds(1.7f);
    picture->hide();
}

}  // namespace tt

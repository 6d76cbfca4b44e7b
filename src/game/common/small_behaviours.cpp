/*
 * Small behaviours that work independently of each other, each driven by the engine's callbacks.
 * Some move or turn their own object, while others switch parts on and off or set the camera.
 */
#include "game/common/small_behaviours.h"

#include "engine/core/clock.h"
#include "engine/core/dice.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/services.h"

namespace tt {

void Spinner::describe(Schema& schema) {
    FIELDS(speed);
}

void Spinner::onPhysicsStep() {
    // The speed is in degrees per physics step, not per second.
    object().rotate({0, 0, speed});
}

void Rolling::describe(Schema& schema) {
    FIELDS(radius);
}

void Rolling::onAfterFrame() {
    const float x = object().position().x;
    // The exchange stores the new x and yields the old one. Distance over radius is the angle in
    // radians: 1 unit at radius 0.5 and scale 2 turns -57.3 degrees, clockwise for a move to the
    // right.
    const float travelled = x - std::exchange(lastX_, x);
    if (travelled != 0)
        object().rotate({0, 0, -glm::degrees(travelled / (radius * object().worldScale().x))});
}

void EyeMovement::onCreate() {
    StartPos = object().localPosition();
}

void EyeMovement::onFrame() {
    constexpr float kUnitsPerSecond = 1;
    constexpr float kReach = 0.1f;  // from the rest position, on each axis

    if (input().isHeld()) {
        const Vec3 clickPosition{input().pointerInWorld(), 0};
        object().setPosition(
            moveTowards(object().position(), clickPosition, kUnitsPerSecond * gameClock().delta()));
    } else if (Vec2(object().localPosition()) != Vec2(StartPos)) {
        tween::moveTo(object(), StartPos, 0.5f);
    } else {
        return;
    }
    // The chase heads for the pointer however far it is, and this holds it near the rest position:
    // with StartPos.x at 2, x stays within 1.9 and 2.1. z is set to 0.
    object().setLocalPosition(
        {Vec2(glm::clamp(object().localPosition(), StartPos - kReach, StartPos + kReach)), 0});
}

void EyeClose::describe(Schema& schema) {
    FIELDS(closeEye);
}

// Hiding the object ends the routine, perhaps in the middle of a blink, so each showing starts it afresh.
void EyeClose::onEnable() {
    // Enabled again without having been hidden, the old routine still runs, and a second would
    // blink alongside it.
    if (timesHidden_ == object().timesHidden()) return;
    // A blink that was cut short may have left it showing.
    if (timesHidden_) closeEye->hide();
    timesHidden_ = object().timesHidden();
    start(CloseEye());
}

Routine EyeClose::CloseEye() {
    while (true) {
        co_await realSeconds(dice().real(1.5f, 2));
        closeEye->show();
        co_await realSeconds(dice().real(0.2f, 0.3f));
        closeEye->hide();
    }
}

void OnOff::describe(Schema& schema) {
    FIELDS(Hand, isCollider);
}

void OnOff::switchHand(bool on) {
    for (const Ref<Object>& part : Hand) {
        // In this mode the parts stay visible and just their colliders switch.
        if (isCollider) {
            part->get<BoxCollider>().setEnabled(on);
        } else {
            part->setShown(on);
        }
    }
}

void AutoResolution::onStart() {
    const PixelSize screen = device().screenSize();
    // Exactly twice counts: 1080 by 2160 gets 7.6, and 1080 by 1920 gets 6.4.
    const bool twiceAsTallAsWide = screen.height >= 2 * screen.width;
    mainCamera().size = twiceAsTallAsWide ? 7.6f : 6.4f;
}

}  // namespace tt

/*
 * Turns queued input events into presses, drags, releases and clicks on objects. deliver() clears
 * last frame's flags, handles the queue in order, then reports a drag to the listeners of each
 * finger still down. press() and release() keep a finger's target and listeners in step, and a
 * press that ends by lifting, by lost focus or by handOver() passes through release().
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/ui/controls.h"

namespace tt {
namespace {

constexpr float kClickMargin = 40;  // stage pixels that a finger may slip off a control and still click it

Vec2 onStage(const InputEvent& event) {
    return glm::clamp(Vec2(event.x, event.y), Vec2(0), kStageSize);
}

}  // namespace

Vec2 Input::pointerInWorld() const {
    return worldView().stageToWorld(pointer_);
}

bool Input::isPressing(const Object& object) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.target.orNull() == &object; });
}

void Input::deliver() {
    released_ = back_ = lostFocus_ = gainedFocus_ = false;
    typed_.clear();
    // The queue is emptied first, so an event posted by a handler waits for the next frame.
    for (const InputEvent& event : std::exchange(queue_, {})) handle(event);

    for (Finger& finger : fingers_) {
        delivering_ = &finger;
        pointer_ = finger.at;
        // A copy, because onDrag() may call handOver(), which replaces the finger's listeners.
        for (Ref<Behaviour> listener : std::vector(finger.listeners)) {
            if (listener && listener->isLive()) listener->guarded([&] { listener->onDrag(); });
        }
    }
    delivering_ = nullptr;
    aimPointer();
}

void Input::aimPointer() {
    const auto busy =
        std::find_if(fingers_.rbegin(), fingers_.rend(), [](const Finger& f) { return bool(f.target); });
    if (!fingers_.empty()) pointer_ = busy != fingers_.rend() ? busy->at : fingers_.back().at;
}

void Input::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::FingerMove || event.kind == Kind::FingerUp) {
        for (Finger& finger : fingers_) {
            if (finger.id == event.finger) finger.at = onStage(event);
        }
    }
    switch (event.kind) {
        case Kind::FingerDown: {
            lift(event.finger, false);  // its lifting was never reported
            // The raw point, not the clamped one: a touch 5 pixels off the stage must press
            // nothing, and clamping would put it on the edge.
            const Ref<Object> target = targetAt({event.x, event.y});
            fingers_.push_back({event.finger, onStage(event)});
            if (target && !isPressing(*target)) press(fingers_.back(), *target);
            break;
        }
        case Kind::FingerMove: break;
        case Kind::FingerUp: lift(event.finger, true); break;
        case Kind::Back: back_ = true; break;
        case Kind::Axis: axis_ = event.axis; break;
        case Kind::Text: typed_ += event.text; break;
        case Kind::Backspace: typed_ += '\b'; break;
        case Kind::FocusGained: gainedFocus_ = true; break;
        case Kind::FocusLost:
            while (!fingers_.empty()) lift(fingers_.back().id, false);
            axis_ = 0;
            lostFocus_ = true;
            break;
    }
}

void Input::press(Finger& finger, Object& target) {
    pointer_ = finger.at;
    finger.target = target;
    if (target.find<Control>()) selected_ = target;
    target.tell([&](Behaviour& listener) {
        finger.listeners.emplace_back(listener);
        listener.onPress();
    });
}

void Input::release(Finger& finger, bool click) {
    pointer_ = finger.at;
    click_ = click;
    // With two fingers down, a handler must still learn which button it serves.
    if (finger.target && finger.target->find<Control>()) selected_ = finger.target;
    // Cleared before the listeners are told, so isPressing() no longer counts this finger in
    // onRelease().
    finger.target = {};
    for (Ref<Behaviour> listener : std::exchange(finger.listeners, {})) {
        // Unlike a drag, this has no isLive() test: a listener hidden since the press is still
        // owed its release.
        if (listener) listener->guarded([&] { listener->onRelease(); });
    }
    click_ = false;
}

void Input::lift(int id, bool deliberate) {
    const auto finger =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    if (finger == fingers_.end()) return;

    // Taken now, because release() clears the target.
    const auto rect = finger->target ? pressableRect(*finger->target) : std::nullopt;
    // The margin makes a box 80 pixels wide around the finger. With a control's right edge at x
    // 300, lifting at 335 clicks, since the box begins at 295, and lifting at 345 does not.
    release(*finger, deliberate && rect && rect->overlaps(Rect::around(finger->at, Vec2(2 * kClickMargin))));
    fingers_.erase(finger);
    released_ = true;
}

void Input::handOver(Object& object) {
    // delivering_ is set only while drags go out, so a call from a press or release handler in
    // handle() does nothing.
    if (!delivering_ || isPressing(object)) return;
    release(*delivering_, false);
    press(*delivering_, object);
}

Vec2 stagePointOf(const Object& object) {
    return viewOf(object).worldToStage(object.position());
}

Rect stageRectOf(const Object& object, const Rect& local) {
    return transformed(viewOf(object).toStage() * object.worldMatrix(), local);
}

Vec2 pointWithin(const Object& object, Vec2 stagePoint) {
    return transformed(inverted(object.worldMatrix()), viewOf(object).stageToWorld(stagePoint));
}

}  // namespace tt

/*
 * Starts the motions that scene scripts ask for. Where a motion has a given start, the object is
 * put there at once; the rest is handed to the tween engine, so the calls do not wait for the end.
 * A Completion becomes a callback in callbackFor, which reports the end to the handlers of another
 * object, and inWorld joins that callback to an ease, a loop and world space. The looping motions
 * take no Completion.
 */
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "game/common/extension_methods.h"

namespace tt::ExtensionMethods {
namespace {

// The completion is captured by value, so the handler name and its argument outlast the call that
// started the tween.
std::function<void()> callbackFor(Completion then) {
    return [then] {
        // Tested when the tween ends, not when it starts; without an object or a handler name the
        // end passes silently.
        if (!then.ScriptRef || then.onComplete.empty()) return;
        Arguments arguments;
        // A paramInt of 3 reaches the handlers as 3.0, and one of 0 is still passed; if it is not
        // set they get no argument.
        if (then.paramInt) arguments.emplace_back(static_cast<float>(*then.paramInt));
        callHandlers(*then.ScriptRef, then.onComplete, arguments);
    };
}

tween::Options inWorld(Ease ease, Loop loop, Completion then = {}) {
    return {.ease = ease, .space = Space::World, .loop = loop, .onComplete = callbackFor(std::move(then))};
}

void showAndMove(Object& obj, const Object& from, const Object& to, float time, tween::Options options) {
    obj.show();
    obj.setPosition(from.position());
    // The destination is read once, here, so moving that object later does not bend the way.
    tween::moveTo(obj, to.position(), time, std::move(options));
}

}  // namespace

void moveTo(Object& obj, const Object& startPosObj, const Object& endPosObj, float time, Completion then) {
    moveToEffect(obj, startPosObj, endPosObj, Ease::Linear, time, std::move(then));
}

void moveToEffect(Object& obj, const Object& startPosObj, const Object& endPosObj, Ease easeType, float time,
                  Completion then) {
    showAndMove(obj, startPosObj, endPosObj, time, inWorld(easeType, Loop::None, std::move(then)));
}

void moveToLoop(Object& obj, const Object& startPosObj, const Object& endPosObj, float time) {
    showAndMove(obj, startPosObj, endPosObj, time, inWorld(Ease::Linear, Loop::PingPong));
}

void arrowhandAnim(Object& obj, const Object& startPosObj, const Object& endPosObj, float time) {
    // Differs from moveToLoop only in its loop mode.
    showAndMove(obj, startPosObj, endPosObj, time, inWorld(Ease::Linear, Loop::Restart));
}

// Unlike the overload with two objects, this one does not show obj.
void moveTo(Object& obj, const Object& startPosObj, Vec3 Position, float time, Completion then) {
    obj.setPosition(startPosObj.position());
    tween::moveTo(obj, Position, time, inWorld(Ease::Linear, Loop::None, std::move(then)));
}

void moveTo(Object& obj, const Object& startPosObj, float addX, float addY, float time) {
    const Vec3 start = startPosObj.position();
    // The offsets count from startPosObj, and z is always 0: a start at (2, 3, 5) with 4 and -1
    // added leads to (6, 2, 0).
    moveTo(obj, startPosObj, Vec3(start.x + addX, start.y + addY, 0), time);
}

// No start is set, so the object leaves from wherever it is. The callback is attached in either
// case and does nothing unless HideAfterAnim is set.
void resetObjPos(Object& obj, Vec3 Position, bool HideAfterAnim) {
    const auto arrive = [&obj, HideAfterAnim] {
        if (HideAfterAnim) obj.hide();
    };
    tween::moveTo(obj, Position, 0.3f, {.space = Space::World, .onComplete = arrive});
}

void moveFromEffect(Object& obj, const Object& startPosObj, Ease easeType, float time, Completion then) {
    obj.show();
    tween::moveFrom(obj, startPosObj.position(), time, inWorld(easeType, Loop::None, std::move(then)));
}

void moveToEffectHome(Object& obj, const Object&, const Object& endPosObj, Ease easeType, float time,
                      Completion then) {
    // The unnamed object is not used; endPosObj becomes the point that the motion comes from.
    moveFromEffect(obj, endPosObj, easeType, time, std::move(then));
}

void RotateTo(Object& obj, const Object& startRotation, const Object& endRotation, float time,
              Completion then) {
    obj.setRotation(startRotation.rotation());
    tween::rotateTo(obj, endRotation.rotation(), time, {.onComplete = callbackFor(std::move(then))});
}

void RotateToZ(Object& obj, const Object& startRotation, float endRotation, float time) {
    const Vec3 start = startRotation.rotation();
    obj.setRotation(start);
    // Only z turns: from (10, 20, 30) with endRotation 90 the goal is (10, 20, 90).
    tween::rotateTo(obj, {start.x, start.y, endRotation}, time);
}

void scaleTo(Object& obj, float x, float y, float z, float time, Completion then) {
    tween::scaleTo(obj, {x, y, z}, time, {.ease = Ease::Linear, .onComplete = callbackFor(std::move(then))});
}

void scaleToLoop(Object& obj, float x, float y, float z, float time) {
    tween::scaleTo(obj, {x, y, z}, time, {.ease = Ease::Linear, .loop = Loop::PingPong});
}

void popUp(Object& obj, float StartScale, float endScale, float time, Completion then) {
    obj.show();
    obj.setLocalScale(Vec3(StartScale));
    tween::scaleTo(obj, Vec3(endScale), time,
                   {.ease = Ease::Spring, .onComplete = callbackFor(std::move(then))});
}

void DreamShow(Object& obj) {
    obj.show();
    // Must be read before the scale is set to 0, or there would be nothing to grow to. The x scale
    // serves all three axes, so (2, 1, 1) would end as (2, 2, 2).
    const Vec3 full(obj.localScale().x);
    obj.setLocalScale(Vec3(0));
    tween::scaleTo(obj, full, 1, {.ease = Ease::OutBack});
}

void DreamHide(Object& obj) {
    obj.show();
    tween::scaleTo(obj, Vec3(0), 1, {.ease = Ease::InBack});
}

void ValueUpdate(Object& obj, float fromValue, float toValue, float time, Ref<Object> ScriptRef,
                 std::string onUpdate, std::string onComplete) {
    // The reference is tested at each update, and both handler names are copied, as they are
    // needed long after this call returns.
    const auto tell = [ScriptRef, onUpdate](float value) {
        if (ScriptRef) callHandlers(*ScriptRef, onUpdate, {value});
    };
    tween::value(obj, fromValue, toValue, time, tell, {.onComplete = callbackFor({ScriptRef, onComplete})});
}

void HideHand(Object& obj) {
    // A looping motion has no end of its own, so it is stopped here before the object is hidden.
    tween::stop(obj);
    obj.hide();
}

}  // namespace tt::ExtensionMethods

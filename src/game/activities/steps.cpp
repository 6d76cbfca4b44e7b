/*
 * Carries out the short effects that the activity code strings together: tweens, component
 * switches and sounds. The tween helpers start a motion and return at once, so callers wait for as
 * long as the motion takes. The switches expect the object to have the component they name.
 */
#include "game/activities/steps.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/pulse_hint.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"

namespace tt::steps {

void move(Ref<Object> object, Vec2 to, float time) {
    // The z coordinate always ends at 0.
    tween::moveTo(object, {to, 0}, time);
}

void bringIn(Ref<Object> object, Vec2 to, float time) {
    object->show();
    move(object, to, time);
}

// The target is worked out from the scale at the moment of the call. A second call during the
// tween falls short: two steps of 0.2 from 1, the second made at 1.1, end at 1.3.
void grow(Ref<Object> object, Vec3 amount) {
    tween::scaleTo(object, object->localScale() + amount, 1);
}

void growAtOnce(Ref<Object> object, Vec3 amount) {
    object->setLocalScale(object->localScale() + amount);
}

void jolt(Ref<Object> object) {
    tween::punchRotation(object, {0, 0, 5}, 0.5f);
}

void hop(Ref<Object> object, float height) {
    tween::punchPosition(object, {0, height, 0}, 0.5f);
}

void openBox(Ref<Object> object) {
    object->get<BoxCollider>().enable();
}

void closeBox(Ref<Object> object) {
    object->get<BoxCollider>().disable();
}

void reveal(Ref<Object> object) {
    object->get<SpriteRenderer>().enable();
}

void pulse(Ref<Object> object) {
    object->get<HeartBeatAnimationEffect>().enable();
}

void setPouring(Ref<Object> pipe, bool pouring) {
    pipe->child(0)->setShown(pouring);
    pipe->child(1)->get<Rotate>().setEnabled(pouring);
}

void chime() {
    sounds::Instance->CompletionSound->play();
}

void praise() {
    sounds::Instance->Speak();
}

void hushEngine() {
    sounds::stop(&sounds::RaceSound);
}

}  // namespace tt::steps

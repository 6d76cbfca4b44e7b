// Activities 4, 8, 18 and 19: rough roads, litter and long grass.
#include "engine/render/sprite_renderer.h"
#include "game/activities/activity_set.h"
#include "game/activities/steps.h"
#include "game/common/draggable.h"
#include "game/common/pulse_hint.h"

namespace tt {

using namespace steps;

namespace {

constexpr float kFadeStep = 0.002f;  // of a road's alpha, for each step of contact
constexpr float kFadedAway = 0.01f;
constexpr int kLitter = 5;

void bounceOver(Ref<Object> item, Ref<Object> bin, float height) {
    tween::moveTo(item, bin->position() + Vec3(0, height, 0), 0.5f, {.ease = Ease::OutBounce});
}

}  // namespace

void ActivitySet::SmoothRoad(Ref<Object>, Ref<Object>) {
    if (fadeRoads(RoughRoads)) roadSmoothed();
}

void ActivitySet::SmoothRoad19(Ref<Object>, Ref<Object>) {
    if (fadeRoads(RoughRoads19)) complete();
}

// Fades all the roads of the list together and tells whether any of them has just worn away. From
// an alpha of 1, that takes about 495 contacts.
bool ActivitySet::fadeRoads(const Objects& roads) {
    bool isSmooth = false;
    for (Ref<Object> road : roads) {
        // A reference, so the subtraction below changes the sprite itself.
        Color& cl = road->get<SpriteRenderer>().color;
        cl.a -= kFadeStep;
        road->child(0)->get<SpriteRenderer>().color.a += kFadeStep;
        if (cl.a > kFadedAway) continue;

        celebrate();
        closeBox(road);
        counter = 0;
        isSmooth = true;
    }
    return isSmooth;
}

void ActivitySet::Attach(Ref<Object> obj, Ref<Object> collision) {
    closeBox(collision);
    lockItem(obj);
    collision->setTag("Finish");
    collision->child(0)->show();
    collision->child(0)->get<SpriteRenderer>().color = kWhite;
    obj->destroy(0.4f);
}

void ActivitySet::BinItemTouch(Ref<Object> obj, Ref<Object> collision) {
    auto* hint = obj->find<HeartBeatAnimationEffect>();
    // Read before lockItem, so that a pulse that was on can be switched on again afterwards. An
    // item without the hint gives false, and the pointer is then left alone.
    const bool pulsesOn = hint && hint->isEnabled() && !habits.binStopsPulse;
    lockItem(obj);
    if (pulsesOn) hint->enable();
    bounceOver(obj, collision, 3);
    start(w9(obj, collision));
}

Routine ActivitySet::w9(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(0.5f);
    bounceOver(obj, collision, 1.5f);
    // The delay outlasts the half-second bounce, so the item lands before it goes.
    obj->destroy(0.7f);
    // The counter moves only when binCounts is on, and the fifth item completes the activity.
    if (habits.binCounts && ++counter >= kLitter) complete();
}

// The cutter's box opens after the half second that the arm needs to come down. The routine is
// started under a name so that CropOFf can stop it.
void ActivitySet::CropON() {
    start(w20(), "w20");
    tween::rotateTo(Arm20, {0, 0, -50}, 0.5f);
}

Routine ActivitySet::w20() {
    co_await seconds(0.5f);
    openBox(car);
}

void ActivitySet::CropOFf() {
    stopRoutines("w20");  // after a quick tap, the raised cutter would go on cutting
    tween::rotateTo(Arm20, Vec3(0), 0.5f);
    closeBox(car);
    GrassParticles->stop();
}

}  // namespace tt

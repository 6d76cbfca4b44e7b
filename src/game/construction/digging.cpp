/*
 * Handles the work at a spot: a contact parks the vehicle there, a tap starts CatchDust, and
 * ExcavatorWait lets the work run for six seconds before it gives the controls back. parkAt stores
 * the spot in temp, which is read both when the work starts and when it stops, so parking has to
 * come first. After kSpots rounds the scene goes on to gathering or to ScreenWait.
 */
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kTargetHolder = 0, kDug = 1, kBeingShaken = 2;  // children of a spot
constexpr int kSpots = 6;

// The vehicle shakes a tree, sprays a bed or digs a hole, by the scene.
void setWorking(Ref<Object> spot, bool working) {
    // Here kDug appears when the work stops, whereas the other scenes show it at the start. A spot
    // needs its kBeingShaken child in this scene alone.
    if (inScene("mudWorking3")) {
        world().named("hall")->get<RotateHelper>().setEnabled(working);
        spot->get<RotateHelper>().setEnabled(working);
        spot->child(kBeingShaken)->setShown(working);
        if (!working) spot->child(kDug)->show();
        return;
    }

    if (inScene("mudWorking2")) {
        const Ref<Object> spray = world().named("hall")->child(0);
        spray->setShown(working);
        if (working) spray->get<ParticleSystem>().play();
    } else {
        const Ref<Object> arm = world().named("Arm");
        arm->get<Animator>().setEnabled(working);
        arm->child(0)->setShown(working);
    }
    if (working) spot->child(kDug)->show();
}

}  // namespace

void Manager::HitExcavator(Ref<Object> obj, Ref<Object> collision) {
    parkAt(collision, story::Turn.is(story::turn::kApplePicking) ? Vec3(1.8f, 1.2f, 0) : Vec3(1, 2, 0));
    temp2 = obj;
}

// Closing the spot's collider keeps the same contact from parking the vehicle twice, and ButtonOff
// stops its drive so that it does not work against the tween.
void Manager::parkAt(Ref<Object> spot, Vec3 offset) {
    ButtonOff();
    spot->get<BoxCollider>().disable();
    spot->child(kTargetHolder)->show();
    tween::moveTo(CurrentTruck, spot->position() + offset, 2);
    temp = spot;
}

void Manager::CatchDust(Ref<Object> obj) {
    DumpTruckButton->hide();
    setWorking(temp, true);
    start(ExcavatorWait());
    // Replaces the object that HitExcavator stored, so ExcavatorWait reopens the collider of this
    // one.
    temp2 = obj;
}

Routine Manager::ExcavatorWait() {
    sounds::play(&sounds::DiggingSound);
    co_await seconds(1);
    co_await seconds(5);

    sounds::Instance->DiggingSound->stop();
    ButtonOn();
    setWorking(temp, false);
    temp2->get<BoxCollider>().enable();
    sounds::Instance->HitSound->play();
    co_await seconds(3);

    if (++counter < kSpots) co_return;
    if (inScene("mudWorking3")) {
        startGathering();
    } else {
        DirectLoad();
    }
}

void Manager::DirectLoad() {
    FullScreenEffect->play();
    counter = 0;
    start(ScreenWait());
}

void Manager::startGathering() {
    FullScreenEffect->play();
    counter = 0;
    // ExcavatorWait has already called ButtonOn, so the buttons must be hidden again.
    ButtonOff();
    tween::moveTo(WorkingTrucks[0], {25, -46, 0}, 1);
    tween::moveTo(holeDust[0], {0.83f, -2.32f, 0}, 1);
    for (Ref<Object> apple : DriverParent) {
        apple->get<BoxCollider>().enable();
        apple->get<HeartBeatAnimationEffect>().enable();
    }
}

}  // namespace tt

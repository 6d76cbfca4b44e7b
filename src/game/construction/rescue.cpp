/*
 * Runs three stages that share counter: six people fetched by ladder, three places filled with
 * cement, three heaps rolled flat. In the first two, a collider handler parks the vehicle, a
 * second handler starts a timed routine, and countTowards ends the stage and swaps the vehicle.
 * ApplyRoller2 does the last by fading patches, then hands over to the paint tool.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

// "Level9": people are brought down from their houses, and the street is mended for them.
namespace tt {
namespace {

constexpr int kRescuer = 0, kMixer = 1;      // WorkingTrucks
constexpr int kWorkingPart = 0;              // child of a vehicle
constexpr int kTargetHolder = 0, kHeap = 1;  // children of a place
constexpr int kPeople = 6, kPlaces = 3;
constexpr int kOnTheLadder = 8;  // a person's draw order

void stretchLadder(Ref<Object> base, float length) {
    tween::scaleTo(base->child(0), {3.21f, length, 3.21f}, 1);
}

void setFlowing(Ref<Object> mixer, bool flowing) {
    mixer->child(kWorkingPart)->child(0)->setShown(flowing);
}

}  // namespace

void Manager::peopleCollider(Ref<Object> obj, Ref<Object> collision) {
    obj->get<BoxCollider>().disable();
    parkAt(collision, {-0.5f, -3, 0});
}

void Manager::CatchPeople() {
    stretchLadder(Arm, 8);
    start(LadderWait());
}

Routine Manager::LadderWait() {
    co_await seconds(2);
    temp->order = kOnTheLadder;
    tween::moveTo(temp, Arm->position(), 2);

    // Waits out the 2 s move, so the person reaches the ladder before vanishing.
    co_await seconds(2);
    temp->hide();

    co_await seconds(1);
    stretchLadder(Arm, 0);
    ButtonOn();
    // Has to come before countTowards: after the sixth person CurrentTruck is already the mixer,
    // and the wrong vehicle's collider would be enabled.
    CurrentTruck->child(kWorkingPart)->get<BoxCollider>().enable();
    countTowards(kPeople, kRescuer);
}

void Manager::MixerCollider(Ref<Object>, Ref<Object> collision) {
    parkAt(collision, {3.1f, 1, 0});
}

void Manager::PutCement() {
    setFlowing(CurrentTruck, true);
    temp->child(kHeap)->get<ScaleHelper2>().enable();
    temp->child(kTargetHolder)->setTag("tracks");
    start(CWait());
}

Routine Manager::CWait() {
    co_await seconds(4);
    setFlowing(CurrentTruck, false);
    ButtonOn();
    if (!countTowards(kPlaces, kMixer)) co_return;
    // Enabled once the third place is filled, so that rolling waits for the last pour.
    for (Ref<Object> place : RollerLayer->children()) place->get<BoxCollider>().enable();
}

void Manager::ApplyRoller2(Ref<Object>, Ref<Object> collision) {
    // The count goes up when flatten reports a patch gone, not on every step of contact.
    if (!flatten(collision, kHeap) || ++counter < kPlaces) return;

    isFollow = false;
    counter = 0;
    CurrentTruck->hide();
    moveCamera({7.23f, 0}, 2);
    tween::stop(paint);
    bringRubTool(paint, paintLayer, {4.32f, -2.28f});
    paintLayer->get<BoxCollider>().enable();
    bricksIndication->show();
}

}  // namespace tt

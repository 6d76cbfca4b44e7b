/*
 * Carries out the dump truck's two trips. HitHole rolls the truck to the dump and has the button
 * shown, DumpIt tips the bed, and DumpWait empties it; isSecond tells the trips apart. Between
 * them the bed is refilled: mudTouch parks the truck, mudTouch3 loads the shovel, and mudTouch2
 * empties it into the next slot until the fourth load sets isSecond. Hurdles, end markers and the
 * water jet are handled apart from this.
 */
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "game/common/car_controller.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kLoadSlots = 0, kBed = 2;       // children of DumpTruck
constexpr int kMudPile = 0, kSecondHeap = 1;  // in OriginalItems
constexpr int kWaterJet = 0;                  // in WorkingTrucks
constexpr int kShovelLoad = 0;                // child of the shovel
constexpr int kShovelfuls = 4;

}  // namespace

// The vibration, the stop and the star come with each hit; isWait holds back the shake alone, for
// four seconds.
void Manager::HitHurdle() {
    device().vibrate();
    DumpTruck->get<CarController>().ZeroVelocity();
    StarEffect->show();
    start(StarWait());
    if (isWait) return;  // a row of hurdles shakes the truck only once

    tween::punchRotation(CurrentTruck, {1, 1, 2}, 0.5f);
    isWait = true;
    start(hitWait());
}

Routine Manager::StarWait() {
    co_await seconds(2);
    StarEffect->hide();
}

Routine Manager::hitWait() {
    co_await seconds(4);
    isWait = false;
}

void Manager::HitHole() {
    DumpTruck->get<CarController>().ZeroVelocity();
    counter = 0;
    ButtonOff();
    rollTo({isSecond ? 80.78f : 53, -1.18f, 0}, 5);
    start(wait1());
}

Routine Manager::wait1() {
    co_await seconds(2);
    DumpTruckButton->show();
}

void Manager::DumpIt() {
    DumpTruckButton->hide();
    DumpTruck->child(kBed)->get<RotateHelper>().enable();
    start(DumpWait());
}

Routine Manager::DumpWait() {
    co_await seconds(2);
    const Ref<Object> bed = DumpTruck->child(kBed);
    bed->get<RotateHelper>().disable();
    FullScreenEffect->play();
    sounds::Instance->CompletionSound->play();
    bed->setRotation(Vec3(0));
    // The slots stay shown and lose just their sprite renderers, so mudTouch2 has to enable the
    // renderer again when it fills one.
    for (Ref<Object> slot : DumpTruck->child(kLoadSlots)->children()) slot->get<SpriteRenderer>().disable();

    if (isSecond) {
        OriginalItems[kSecondHeap]->show();
        co_await seconds(2);
        LevelUp->show();
        celebrateAt(CurrentTruck);
    } else {
        EarthDump->show();
        co_await seconds(2);
        ButtonOn();
    }
}

void Manager::mudTouch(Ref<Object>, Ref<Object> collision) {
    ButtonOff();
    // rollTo also sets MoveCounter, so the lane buttons fit the new height when they return.
    rollTo(collision->position() + Vec3(1, 2, 0), 1);
    tween::moveTo(collision->child(0), {-1.15f, 0.46f, 0}, 1);
}

void Manager::mudTouch3(Ref<Object> shovel) {
    shovel->child(kShovelLoad)->show();
    // The "food" tag lets the contact of "belcha" with "Body" count; mudTouch2 replaces it, so one
    // load fills one slot.
    shovel->setTag("food");
}

void Manager::mudTouch2(Ref<Object> shovel) {
    // counter is the slot to fill, 0 to 3, and HitHole has set it back to 0.
    const Ref<Object> slot = DumpTruck->child(kLoadSlots)->child(counter);
    slot->show();
    slot->get<SpriteRenderer>().sprite = shovel->child(kShovelLoad)->get<SpriteRenderer>().sprite;
    slot->get<SpriteRenderer>().enable();
    celebrateAt(CurrentTruck);
    shovel->child(kShovelLoad)->hide();
    shovel->setTag("9");
    if (++counter < kShovelfuls) return;

    counter = 0;
    FullScreenEffect->play();
    lockItem(shovel);
    tween::moveTo(shovel, {-1.15f, -46, 0}, 1);
    OriginalItems[kMudPile]->destroy(1);
    // Sends the next HitHole to x 80.78 instead of 53 and makes the next DumpWait end the level.
    isSecond = true;
    ButtonOn();
}

void Manager::CementEnd2(Ref<Object> marker) {
    marker->hide();
    ButtonOff();
    tween::moveTo(CurrentTruck, {64.5f, -2, 0}, 3);
    if (inScene("DumpTruck2")) Boy->show();
}

void Manager::CementEnd3(Ref<Object> marker) {
    CementEnd2(marker);
    if (inScene("DumpTruck3")) start(Wait53());
}

Routine Manager::Wait53() {
    // Matches the 3 seconds of the tween in CementEnd2, so the burst comes where the truck stops.
    co_await seconds(3);
    burstAt(CurrentTruck);
    co_await seconds(0.5f);
    LevelUp->show();
    sounds::Instance->CompletionSound->play();
}

void Manager::WaterOnn() {
    sounds::Instance->LiquadeSund->play();
    isWater = true;
    WorkingTrucks[kWaterJet]->show();
}

void Manager::WaterOfff() {
    isWater = false;
    sounds::Instance->LiquadeSund->stop();
    WorkingTrucks[kWaterJet]->hide();
}

}  // namespace tt

/*
 * Runs the emptying of up to five bags, one after another. Each BagWait step dismisses its own bag
 * and then brings the next one or opens the next stage of the build, with the branch chosen by the
 * scene's name. All of them go through setPouring(), which keeps a bag's flag, pictures, tilt and
 * heap in agreement.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kPouring = 0, kResting = 1;  // children of a bag
constexpr int kStirMark = 4;               // child of Bowl; children 1 to 3 are the bags' heaps
constexpr int kNoHeap = 0;
constexpr int kMixerTruck = 1;  // WorkingTrucks

// Holds pointers to members, so that one table row describes a bag for whichever Manager uses it.
struct Bag {
    Ref<Object> Manager::*object;
    bool Manager::*isHeld;
    int heap;
    sounds::Source sound;
};

constexpr Bag kBags[] = {
    {&Manager::CementBag, &Manager::isBag1, 1, &sounds::pouringsound},
    {&Manager::CementBag2, &Manager::isBag2, 2, &sounds::pouringsound},
    {&Manager::CementBag3, &Manager::isBag3, 3, &sounds::LiquadeSund},
    {&Manager::Bag4, &Manager::isBag4, kNoHeap, &sounds::LiquadeSund},
    {&Manager::Bag5, &Manager::isBag5, kNoHeap, &sounds::LiquadeSund},
};

void stopPourSounds() {
    sounds::stop(&sounds::pouringsound);
    sounds::stop(&sounds::LiquadeSund);
}

}  // namespace

void Manager::setPouring(int number, bool pouring) {
    // Bags are numbered from 1 and rows from 0: number 3 reads row 2, which is CementBag3 with
    // isBag3, heap 3 and the LiquadeSund sound.
    const Bag& row = kBags[number - 1];
    const Ref<Object> bag = this->*row.object;
    // A missing bag is passed over only when it is being put at rest; one that is to pour must
    // exist.
    if (!bag && !pouring) return;  // not every site has all five

    this->*row.isHeld = pouring;
    bag->child(kPouring)->setShown(pouring);
    bag->child(kResting)->setShown(!pouring);
    bag->get<RotateHelper>().setEnabled(pouring);
    // Only "Level8" has heaps in a bowl, and bags 4 and 5 add none. The heap grows just while its
    // bag pours, since disabling the helper pauses its tween.
    if (row.heap != kNoHeap && inScene("Level8"))
        Bowl->child(row.heap)->get<ScaleHelper2>().setEnabled(pouring);
    if (pouring) sounds::play(row.sound);
}

// Puts every bag at rest, so the caller need not know which one was held. No sound restarts here,
// because setPouring() plays one only when pouring.
void Manager::BagUp() {
    stopPourSounds();
    for (int number = 1; number <= static_cast<int>(std::size(kBags)); ++number) setPouring(number, false);
}

void Manager::bringBag(Ref<Object> bag, Vec2 to, float time) {
    bag->show();
    // dismissBag() turns the collider off, so a bag that comes in has to get it back.
    bag->get<BoxCollider>().enable();
    tween::moveTo(bag, {to, 0}, time);
}

// Letting go of a tilted bag pauses its tweens, so it is put at rest first and takes no touch on its way
// out. Otherwise it could hang in the air and be emptied twice.
void Manager::dismissBag(Ref<Object> bag, float height) {
    BagUp();
    bag->get<BoxCollider>().disable();
    tween::stop(bag);
    tween::moveTo(bag, {0.12f, height, 0}, 1);
}

void Manager::BagWait() {
    dismissBag(CementBag);
    bringBag(CementBag2, inScene("Level8") ? Vec2(-2.11f, -3.31f) : Vec2(0.12f, -3.23f));
}

void Manager::BagWait2() {
    dismissBag(CementBag2);
    CementBag2->hide();
    bringBag(CementBag3, inScene("Level8") ? Vec2(-2.57f, -3.56f) : Vec2(0.12f, -3.549f));
    start(bagWaittt());
}

Routine Manager::bagWaittt() {
    co_await seconds(2);
    CementBag2->hide();
    if (!isBag3) stopPourSounds();  // the next bag may be pouring by now
}

void Manager::BagWait3() {
    dismissBag(CementBag3);
    // Outside "Level8" three bags fill the mixer, and the stirring in openMixer() comes next.
    if (!inScene("Level8")) return openMixer();

    CementBag3->hide();
    // In "Level8" the third bag has two sequels: with isThird set the roof's bag comes at once,
    // otherwise the bowl is to be stirred first.
    if (isThird) return RoofWorking();
    Kandi2->show();
    tween::moveTo(Kandi2, {0, -1.5f, 0}, 1);
    Bowl->child(kStirMark)->show();
    issix = true;
}

void Manager::RoofWorking() {
    moveCamera({0.96f, 0}, 2);
    zoomTo(kWideView, 2);
    bringBag(Bag4, {3.89f, -2.98f}, 2);
}

// "Level8" ends its pouring here and goes on to the crane; elsewhere the camera moves along to a
// fifth bag.
void Manager::BagWait4() {
    isFollow = false;
    dismissBag(Bag4);
    Bag4->hide();
    if (inScene("Level8")) return craneWorking();

    moveCamera({11.52f, 0}, 2);
    bringBag(Bag5, {15.47f, -3.17f});
    start(bagWaittt4());
}

// The late silence spares a fifth bag that is already pouring, as bagWaittt() does for the third.
Routine Manager::bagWaittt4() {
    co_await seconds(3);
    Bag4->hide();
    if (!isBag5) stopPourSounds();
}

void Manager::craneWorking() {
    WorkingTrucks[kMixerTruck]->hide();
    // The counter is set before the parts are asked for, here to 8 and in BagWait5() to 2; keep
    // that order.
    counter = 8;
    bringNextParts({-0.84f, 1.29f});
}

// Closes the pouring: the bar is completed, both trucks leave the stage, and the next parts come
// in.
void Manager::BagWait5() {
    dismissBag(Bag5, 20);
    Bag5->hide();
    completeBar();
    start(sliderWait());
    DumpTruck->hide();
    WorkingTrucks[kMixerTruck]->hide();

    isFifth = true;
    counter = 2;
    bringNextParts({8.77f, 1.66f});
    if (!inScene("Level7")) moveCamera({0, -0.59f}, 1);
}

}  // namespace tt

/*
 * Plays the cottage level up to the watering of its garden. A touch parks the machine, a second
 * call starts the work, and a routine then times the pictures, the trucks and the return of the
 * buttons. `temp` carries the touched stone or spot between those calls, and `counter` counts
 * first stones and then digs, so it is cleared between stages. Pouring is handed to the shared
 * hopper and bag steps.
 */
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

// "Level6": stones are cleared and a trench is dug, and a cottage goes up on the cement poured there.
namespace tt {
namespace {

constexpr int kExcavator = 0, kDigger = 1, kMixer = 2;  // WorkingTrucks
constexpr int kTargetHolder = 0, kFilled = 1;           // children of a spot
constexpr int kStone = 0, kEarth = 1;                   // the dump truck's loads
constexpr int kStream = 0, kIdleCan = 4;                // children of WaterTool
constexpr int kStones = 5, kDigs = 7;
constexpr Vec3 kMixerStand{0.6805894f, -1.6f, 0};

// The tool must be in the scene and have its load as its first child.
Ref<Object> heldBy(std::string_view tool) {
    return world().named(tool)->child(0);
}

Ref<Object> loadOf(Ref<Object> truck, int load) {
    return truck->child(1)->child(0)->child(load);
}

}  // namespace

void Manager::Level6Start() {
    ChangingPop->show();
    fitPicker(false);
    WorkingTrucks[kExcavator]->show();
}

// The arm carries both looks, and exactly one of them shows.
void Manager::fitPicker(bool fitted) {
    Arm->child(0)->child(0)->setShown(!fitted);
    Arm->child(0)->child(1)->setShown(fitted);
}

void Manager::ChangeTool(Ref<Object> obj, Ref<Object> collision) {
    lockItem(obj);
    burstAt(collision);
    sounds::Instance->HitSound->play();
    tween::moveTo(obj, {-0.2f, -1, 0}, 1);
    // With gravity on, the old part drops out of the picture, and it is destroyed after five
    // seconds.
    collision->get<Body>().gravityScale = 1;
    collision->destroy(5);
    start(ChangeWait());
}

Routine Manager::ChangeWait() {
    // The new tool needs one second to reach the arm, so the swap to the fitted look comes after
    // it has landed.
    co_await seconds(2);
    fitPicker(true);
    tween::scaleTo(ChangingPop, Vec3(0), 1);
    ButtonOn();
    CurrentTruck = WorkingTrucks[kExcavator];
    CurrentTruck->show();
}

void Manager::HitStone(Ref<Object> collision) {
    parkAt(collision, {-4.5f, 0, 0});
}

// Relies on `temp` being the stone that the excavator is parked at. The dump truck draws up 2
// units to its right.
void Manager::CatchStone() {
    Arm->get<Animation>().play();
    start(CatchStoneWait());
    tween::moveTo(DumpTruck, temp->position() + Vec3(2, 0, 0), 2);
}

// Counted from the start: the stone is lifted at 1.3 seconds, dropped into the truck at 2.8,
// driven off from 4.8 and, at 8.8, hidden and counted. The buttons return at 7.8, a second before
// the count.
Routine Manager::CatchStoneWait() {
    co_await seconds(1.3f);
    heldBy("pickerTool")->show();
    temp->hide();

    co_await seconds(1.5f);
    heldBy("pickerTool")->hide();
    loadOf(DumpTruck, kStone)->show();

    co_await seconds(2);
    DumpTruck->get<CarController>().AutoMove(true, 0.07f, 10);

    co_await seconds(3);
    DumpTruck->get<CarController>().isAutoMove = false;
    ButtonOn();

    co_await seconds(1);
    loadOf(DumpTruck, kStone)->hide();
    if (++counter < kStones) co_return;
    // The digging counts with the same counter, so it has to start again from 0.
    counter = 0;
    changeTruck(kExcavator, kDigger);
    ButtonOn();
    showForeman();
    DiggingLayer->show();
}

void Manager::showForeman() {
    Boy->show();
    Boy->get<Animation>().play();
}

void Manager::DigCollider2(Ref<Object> collision) {
    parkAt(collision, {-4, 0, 0});
}

void Manager::Dig2() {
    swingArm();
    start(DigWait2());
}

// One dig takes 6.5 seconds: the trench shows at 2, the digger sets off for the heap at 4, swings
// at 6, and empties its hand at the end.
Routine Manager::DigWait2() {
    co_await seconds(2);
    temp->get<SpriteMask>().disable();
    heldBy("ExcavatorHand")->show();

    co_await seconds(2);
    tween::moveTo(CurrentTruck, {-0.72f, -1.18f, 0}, 2);

    co_await seconds(2);
    swingArm();

    co_await seconds(0.5f);
    heldBy("ExcavatorHand")->hide();
    ButtonOn();
    Object& heap = CementLayer->object();
    // The target is taken from the current scale. This works because a growth lasts one second and
    // the next dig cannot reach this line sooner than 6.5 seconds later.
    tween::scaleTo(heap, heap.localScale() + 0.17f, 1);
    if (++counter < kDigs) co_return;

    heap.setLocalScale(Vec3(1));
    celebrateAt(CurrentTruck);
    counter = 0;
    // Takes back the ButtonOn() above: after the seventh dig the digger moves by itself.
    ButtonOff();
    tween::moveTo(CurrentTruck, {-1.5f, -1.18f, 0}, 2);
    heap.child(kTargetHolder)->show();
    roller->hide();
}

void Manager::pickDust() {
    swingArm();
    tween::moveTo(DumpTruck, CurrentTruck->position() + Vec3(5, 0, 0), 2);
    start(DigWait3());
}

// The earth changes over to the truck after 2 seconds and leaves at 4. At 7 the mixer replaces the
// digger and its own pouring sequence begins, while this routine waits on.
Routine Manager::DigWait3() {
    co_await seconds(2);
    CementLayer->object().hide();
    loadOf(DumpTruck, kEarth)->show();
    heldBy("ExcavatorHand")->hide();

    co_await seconds(2);
    heldBy("ExcavatorHand")->hide();
    DumpTruck->get<CarController>().AutoMove(true, 0.05f, 14);
    counter = 0;

    co_await seconds(3);
    changeTruck(kDigger, kMixer);
    CurrentTruck->setPosition(kMixerStand);
    showForeman();
    // The truck's load is hidden only now, after three seconds of driving away.
    loadOf(DumpTruck, kEarth)->hide();
    StartCementWorking2();

    co_await seconds(3);
    // The two-second move started by StartCementWorking2() is over by now, so it can no longer
    // override this position. It lowers the mixer from y -1.41 to -1.6.
    WorkingTrucks[kMixer]->setPosition(kMixerStand);
}

// From here the steps are shared with the other levels: wait2() celebrates and brings the first
// bag.
void Manager::StartCementWorking2() {
    parkAtHopper({0.68f, -1.41f}, {-0.36f, 1.11f});
}

void Manager::MixerCollider2(Ref<Object> obj, Ref<Object> collision) {
    // With its collider off, obj cannot set off a second touch while it is being parked.
    obj->get<BoxCollider>().disable();
    parkAt(collision, {2.7f, 2, 0});
}

// Needs `temp` to be the spot that was touched; its filled look replaces the target holder in the
// same call.
void Manager::PutCement2() {
    CurrentTruck->child(0)->child(kStream)->show();
    temp->child(kFilled)->show();
    temp->child(kTargetHolder)->hide();
    isFollow = false;
    moveCamera({9.51f, 0.11f}, 3);
    start(CWait22());
}

// The cement runs for five seconds, then the mixer drives off without the player, and two seconds
// later the rubbing tool arrives.
Routine Manager::CWait22() {
    co_await seconds(5);
    CurrentTruck->child(0)->child(kStream)->hide();
    celebrateAt(CurrentTruck);
    isFollow = false;
    ButtonOff();
    CurrentTruck->get<CarController>().AutoMove(true, 0.07f, 20);

    co_await seconds(2);
    bringRubTool(Kandi, KandiLayer, {12.75f, -1.37f});
    isSecond = true;
}

// The garden grows while the can is held, and the next press finds it grown.
void Manager::WaterOn() {
    // A press during the sound lets it run on instead of starting it over.
    sounds::playIfSilent(&sounds::LiquadeSund);
    WaterTool->child(kStream)->show();
    WaterTool->child(kIdleCan)->hide();
    WaterToolLayer->get<ScaleHelper2>().enable();
    // Looked at only as a press begins: at 0.85 the garden just grows on, even past 0.9, and the
    // following press finishes it.
    if (WaterToolLayer->localScale().x <= 0.9f) return;

    celebrate();
    WaterToolLayer->setLocalScale(Vec3(1));
    decoration->show();
    lockItem(WaterTool);
    tween::moveTo(WaterTool, {20, -20, 0}, 1);
    // This last press has already started the stream and the growth, so both are stopped again.
    // The can still leaves, as the paused tweens belong to the garden and not to the can.
    WaterOff();
}

void Manager::WaterOff() {
    sounds::Instance->LiquadeSund->stop();
    WaterTool->child(kStream)->hide();
    WaterTool->child(kIdleCan)->show();
    // Pausing the growth keeps the size reached so far, and the next press carries on from it.
    WaterToolLayer->get<ScaleHelper2>().disable();
}

}  // namespace tt

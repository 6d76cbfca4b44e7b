/*
 * Runs the backhoe and drill tasks at the spot that parkAt stored in temp. The backhoe stays at
 * one hole: ExcavatorWait5 enlarges the filling and shows the tap target again until six scoops
 * are done. The drill does one spot per tap, gives the controls back, and after four spots goes on
 * to fitting or loads "Level7".
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kTargetHolder = 0, kFilling = 1;                  // children of the backhoe's hole
constexpr int kFirstStage = 1, kSecondStage = 2, kDrilled = 3;  // and of a drill spot
constexpr int kScoops = 6, kHoles = 4;

}  // namespace

void Manager::HitExcavator5(Ref<Object> obj, Ref<Object> collision) {
    parkAt(collision, {2, 0.5f, 0});
    temp2 = obj;
}

void Manager::CatchDust5() {
    DumpTruckButton->hide();
    swingArm("Arm2");
    start(ExcavatorWait5());
}

Routine Manager::ExcavatorWait5() {
    co_await seconds(1);
    sounds::play(&sounds::DiggingSound);
    co_await seconds(0.5f);

    const Ref<Object> filling = temp->child(kFilling);
    // Six scoops of 0.1 leave the filling 0.6 larger on each axis.
    filling->setLocalScale(filling->localScale() + 0.1f);
    co_await seconds(1.5f);

    temp->child(kTargetHolder)->setShown(++counter2 < kScoops);
    if (counter2 < kScoops) co_return;
    counter2 = 0;
    LevelUp->show();
}

void Manager::CatchDust4() {
    DumpTruckButton->hide();
    swingArm();
    start(ExcavatorWaitd4());
}

Routine Manager::ExcavatorWaitd4() {
    sounds::play(&sounds::DrillSound);
    co_await seconds(1);

    sounds::play(&sounds::DrillSound);
    tween::moveTo(CurrentTruck, CurrentTruck->position() + Vec3(1, 0, 0), 1);
    // The three stages appear 1, 2 and 4 seconds after the start.
    temp->child(kFirstStage)->show();
    co_await seconds(1);
    temp->child(kSecondStage)->show();
    co_await seconds(2);
    temp->child(kDrilled)->show();
    co_await seconds(1.5f);

    temp2->get<BoxCollider>().enable();
    ButtonOn();
    burstAt(CurrentTruck);
    if (++counter < kHoles) co_return;
    // Cleared before makeWayForFitting, since bringNextParts picks OriginalItems[counter] and has
    // to begin with the first group.
    counter = 0;
    inScene("Drill2") ? makeWayForFitting() : world().load("Level7");
}

void Manager::makeWayForFitting() {
    ButtonOff();
    zeroVelocity();
    // Has to come after ButtonOn, which set isFollow to true just before.
    isFollow = false;
    tween::moveTo(CurrentTruck, CurrentTruck->position() + Vec3(20, 1, 0), 10);
    bringNextParts({12, 1});
}

}  // namespace tt

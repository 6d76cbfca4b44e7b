/*
 * Runs the crane tasks as timed sequences: a handler hides controls and starts an animation or
 * tween, and a coroutine then shows and hides objects at fixed delays so that a load seems to
 * travel. Nothing here waits for an animation or tween to report its end, so the delays must be
 * kept in step with their durations. The member counter picks the current load under
 * "ExcavatorHand" and also counts finished rounds. The pickups work on temp, which parkAt must
 * have set first.
 */
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

// Rounds that finish a task. counter is raised before it is compared, so from 0 the value 12 means
// twelve loads, numbered 0 to 11 as children of the hook.
constexpr int kBricks = 12, kContainers = 6, kCars = 3, kRoofBlocks = 6;
constexpr int kCarriedCars = 0;  // child of the carrier

Ref<Object> loadOnHook(int number) {
    return world().named("ExcavatorHand")->child(number);
}

void growBy(Ref<Object> object, Vec3 amount) {
    tween::scaleTo(object, object->localScale() + amount, 0.5f);
}

}  // namespace

void Manager::swingArm(const char* arm) {
    Animation& swing = world().named(arm)->get<Animation>();
    swing.enable();
    swing.play();
}

void Manager::hookLoad() {
    loadOnHook(counter)->show();
    temp->hide();
}

void Manager::CatchDust2() {
    DumpTruckButton->hide();
    swingArm();
    start(ExcavatorWait2());
}

Routine Manager::ExcavatorWait2() {
    co_await seconds(0.5f);
    sounds::play(&sounds::DiggingSound);
    hookLoad();
    co_await seconds(0.5f);

    tween::moveTo(CurrentTruck, temp->position() + Vec3(0.3f, -0.5f, 0), 2);
    co_await seconds(1.7f);
    // The amounts are added to the present scale, so negative ones shrink: CementBag loses 0.8 in
    // x and y per load while its child gains 0.3.
    growBy(CementBag, {-0.8f, -0.8f, -0.2f});
    growBy(CementBag->child(0), Vec3(0.3f));
    co_await seconds(1);

    tween::moveTo(CurrentTruck, temp->position() + Vec3(-4, 0, 0), 2);
    loadOnHook(counter)->hide();
    debugLog("bricks");
    ButtonOn();
    burstAt(CurrentTruck);
    sounds::Instance->HitSound->play();
    ++counter2;
    temp2->get<BoxCollider>().enable();
    if (++counter >= kBricks) {
        counter = 0;
        LevelUp->show();
        CementBag->hide();
    }
    co_await seconds(2);
    holeDust[counter2]->get<BoxCollider>().enable();
}

void Manager::CatchDust3() {
    DumpTruckButton->hide();
    swingArm();
    start(ExcavatorWaitd3());
}

Routine Manager::ExcavatorWaitd3() {
    co_await seconds(1);
    sounds::play(&sounds::DiggingSound);
    hookLoad();
    co_await seconds(1.5f);
    temp2->get<BoxCollider>().enable();
    ButtonOn();
}

void Manager::PlaceContainer(Ref<Object> collision) {
    collision->get<BoxCollider>().disable();
    ButtonOff();
    zeroVelocity();
    tween::moveTo(CurrentTruck, {CurrentTruck->position().x, 0.67f, 0}, 1);
    start(PlacingWait(collision));
}

Routine Manager::PlacingWait(Ref<Object> collision) {
    co_await seconds(1);
    const bool isHouse = collision->name() == "house";
    collision->get<SpriteRenderer>().enable();
    if (isHouse) collision->child(counter2++)->show();
    // A house is left by backing 7 units to the left while sinking to y -0.47; at other targets
    // the crane sinks straight down.
    tween::moveTo(CurrentTruck, {CurrentTruck->position().x - (isHouse ? 7 : 0), -0.47f, 0}, 1);
    loadOnHook(counter)->hide();
    ButtonOn();
    burstAt(CurrentTruck);
    if (++counter >= kContainers) co_return world().load("Level9");
    co_await seconds(2);

    // Targets other than "house" keep the collider that PlaceContainer closed, so they do not take
    // a second container.
    if (!isHouse) co_return;
    collision->get<BoxCollider>().enable();
    holeDust[++counter2]->get<BoxCollider>().enable();
}

void Manager::HitExcavator2(Ref<Object> collision) {
    parkAt(collision, {-4, 0, 0});
    DumpTruck->setPosition(CurrentTruck->position() + Vec3(15, 0, 0));
}

void Manager::CatchCar() {
    CraneButton->hide();
    swingArm();
    start(CatchCarWait());
    tween::moveTo(DumpTruck, temp->position() + Vec3(2, 0, 0), 2);
}

Routine Manager::CatchCarWait() {
    co_await seconds(1.2f);
    hookLoad();
    co_await seconds(1.5f);
    loadOnHook(counter)->hide();
    DumpTruck->child(kCarriedCars)->child(counter)->show();
    co_await seconds(2);

    DumpTruck->get<CarController>().AutoMove(true, 0.05f, 14);
    co_await seconds(3);
    DumpTruck->get<CarController>().isAutoMove = false;
    ButtonOn();
    celebrateAt(CurrentTruck);
    co_await seconds(3);

    // counter must not change before this step, because it still names the carried car that has to
    // be hidden.
    DumpTruck->child(kCarriedCars)->child(counter)->hide();
    if (++counter < kCars) co_return;
    counter = 0;
    LevelUp->show();
}

void Manager::LiftBlock() {
    DumpTruckButton->hide();
    Animation& lift = CurrentTruck->get<Animation>();
    lift.enable();
    lift.play();
    start(craneWait());
}

// One block takes 1.7 + 2 + 1 + 2 = 6.7 seconds. counter rises when the roof block appears, so the
// test at the end sees the blocks done: after the sixth the button stays hidden and the driving
// controls return.
Routine Manager::craneWait() {
    co_await seconds(1.7f);
    GroundBlocks[counter]->hide();
    co_await seconds(2);

    // The lift holds still while the crane drives to the roof.
    CurrentTruck->get<Animation>().disable();
    tween::moveTo(CurrentTruck, {RoofBlocks[counter]->position().x - 4, CurrentTruck->position().y, 0}, 1);
    co_await seconds(1);

    CurrentTruck->get<Animation>().enable();
    RoofBlocks[counter++]->show();
    burstAt(CurrentTruck);
    sounds::Instance->PickSound->play();
    co_await seconds(2);

    DumpTruckButton->setShown(counter < kRoofBlocks);
    if (counter < kRoofBlocks) co_return;
    ButtonOn();
    counter = 0;
}

}  // namespace tt

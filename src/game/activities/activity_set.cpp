/*
 * Supplies what the building activities share: the scene's objects and handlers, and the steps for
 * driving, parking and celebrating. Most of these steps act on `car`, so it has to name the right
 * machine before they are called. Driving sets the car's CarController going and starts the engine
 * sound, and zeroVelocity() ends both. The flags in `habits` switch parts of this on or off for a
 * particular scene.
 */
#include "game/activities/activity_set.h"

#include "engine/scene/world.h"
#include "game/activities/steps.h"
#include "game/common/car_controller.h"
#include "game/common/chain.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"

namespace tt {

using namespace steps;

void ActivitySet::describe(Schema& schema) {
    FIELDS(Activities, Trucks, DropButtons, LeftButton, RightButton, car, cam, fullScreenEffect);
    FIELDS(Car1, Car2, Hook, DropButton, Trees, Hook5, Cars11, fork);
    FIELDS(smallMud, DropButton2, DropButton2A, ExtraTruck, mountain, smallMud2, DropButton3, mountain2);
    FIELDS(mud13, mud13A, ExtraTruck13, smallMounain16, picker16, Bigmountain16);
    FIELDS(Pool, PoolMud1, PoolMud2, Holes, ExtraTruck8, digger, mountain8);
    FIELDS(items, OnTruckItems, DropButton4, RoofRods, ExtraTruck12, HouseParts, HouseParticles, Bricks);
    FIELDS(pip, mixer, Pip2, RoughRoads, RoughRoads19, Arm20, GrassParticles);

    HANDLERS(moveForward, moveBackward, zeroVelocity, StarAnim, StopAnim, Home, NextScene, Replay);
    HANDLERS(PickCar, PickTree, ForkCollider);
    HANDLERS(mudTouch, MountainTouch, Drop2, PlayAnim2, Anim2Complete, PickConcrete, smallMudTouch,
             MountainTouch2, MountainCollider19, AnimationComplete13, MountainCollider16, Anim16Complete,
             MountainCollider16B);
    HANDLERS(PoolCollider, AnimationComplete, HoleCollider, AnimationComplete8, AnimationComplete10);
    HANDLERS(Drop4, HouseCollider, AnimationComplete12A, AnimationComplete12, MountainCollider14, HouseHit,
             BrickCollider, Anim17Complete, house17Collider, CemenetOn, CemenetOff);
    HANDLERS(SmoothRoad, SmoothRoad19, Attach, BinItemTouch, CropON, CropOFf);
}

void ActivitySet::ReadyforActivity() {
    // The pit loses its arrows and gets a drop button, mixing loses its arrows and starts w18(),
    // and paving gets its button but keeps the arrows. For other activities nothing happens here.
    if (CurrentAcitvity == job::kPit || CurrentAcitvity == job::kMixing) takeArrows();
    // The activity's number is also the index into DropButtons, so the list needs entries at kPit
    // and kPaving.
    if (CurrentAcitvity == job::kPit || CurrentAcitvity == job::kPaving) DropButtons[CurrentAcitvity]->show();
    if (CurrentAcitvity == job::kMixing) start(w18());
}

void ActivitySet::moveForward() {
    // A tween that is still moving the truck would work against the controller.
    tween::stop(car);
    car->get<CarController>().Forward();
    drive();
}

void ActivitySet::moveBackward() {
    car->get<CarController>().BackWard();
    drive();
}

// Both directions end here once the controller has been set going, so onDrive() runs with the
// truck already under way.
void ActivitySet::drive() {
    if (habits.drivingStopsPulses) {
        for (Ref<Object> arrow : {LeftButton, RightButton}) arrow->get<HeartBeatAnimationEffect>().disable();
    }
    onDrive();
    sounds::playIfSilent(&sounds::RaceSound);
}

void ActivitySet::zeroVelocity() {
    car->get<CarController>().ZeroVelocity();
    hushEngine();
}

void ActivitySet::StarAnim() {
    // StopAnim() disables the animator, so it has to be enabled again before more work can play.
    animator().enable();
    if (habits.workHidesArrows) hideArrows();
    animator().setBool("done", false);
}

void ActivitySet::StopAnim() {
    animator().disable();
}

void ActivitySet::Home() {
    world().load("selection");
}

void ActivitySet::NextScene(const std::string& LevelName) {
    world().load(LevelName);
}

void ActivitySet::Replay() {
    world().reload();
}

void ActivitySet::showArrows() {
    LeftButton->show();
    RightButton->show();
}

void ActivitySet::hideArrows() {
    LeftButton->hide();
    RightButton->hide();
}

void ActivitySet::takeArrows() {
    hideArrows();
    if (habits.parkingHushesEngine) hushEngine();
}

void ActivitySet::haltTruck() {
    hideArrows();
    CarController& mover = car->get<CarController>();
    // Clears the directions without ZeroVelocity() or hushEngine(), so unlike zeroVelocity() this
    // does not silence the engine.
    mover.isMoveForward = mover.isMoveBackward = false;
}

void ActivitySet::stopTracks() {
    // Chain may be empty, for a machine without tracks; one that is set must carry a chain
    // component.
    if (Ref<Object> track = car->get<CarController>().Chain) track->get<chain>().disable();
}

void ActivitySet::moveTruck(Vec2 to, float time) {
    move(car, to, time);
}

void ActivitySet::pullUp(Ref<Object> sign, Vec2 at, float time) {
    closeBox(sign);
    // The directions are cleared before the tween starts, so that the controller and the tween do
    // not both steer the truck.
    haltTruck();
    moveTruck(at, time);
}

void ActivitySet::returnTruck(Vec2 to) {
    // The truck jumps to its place here. A tween left running would carry it off again from the
    // position set below.
    tween::stop(car);
    isFollow = true;
    car->setLocalPosition({to, 0});
    cam->setPosition({0, 0, -10});
}

void ActivitySet::burstAtTruck() {
    // One effect serves every burst, so it is moved to where the truck is now before it plays.
    fullScreenEffect->object().setPosition(car->position());
    fullScreenEffect->play();
}

void ActivitySet::celebrate() {
    burstAtTruck();
    chime();
}

}  // namespace tt

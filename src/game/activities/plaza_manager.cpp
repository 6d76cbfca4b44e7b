// The plaza's frame, and the demolition of the old house.
#include "game/activities/plaza_manager.h"

#include <utility>

#include "engine/motion/animation.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "game/activities/steps.h"
#include "game/common/car_controller.h"
#include "game/common/chain.h"
#include "game/common/sound_banks.h"

namespace tt {

using namespace steps;

namespace {

// Eleven hits each take away a part of the house, and the twelfth ends the demolition.
constexpr int kHits = 12;

}  // namespace

void PlazaManager::describe(Schema& schema) {
    describeFinish(schema);
    FIELDS(car, LeftButton, RightButton, DropButtons, Trucks, fullscreenEffect, bg1, bg2);
    FIELDS(HouseParts, BrokenParts, HouseParticles, BackLifterTruck);
    FIELDS(Wall, cementryWall, Wall2, CementryWall2, Bowl, kandi, Bucket, BucketHand, plazaHand, PapperHand,
           StatusSlider, Papper, Roof, plaza);
    FIELDS(Door, window, Mirror, plazaWindew, ColorGrid, ColorBrush, colorDone, LayerParent, UpperLayer,
           LowerLayer);

    HANDLERS(Home, LoadBridgeLevel, NextScene, Replay, moveForward, moveBackward, zeroVelocity);
    HANDLERS(StarAnim, StopAnim, BrokerTruckCollider, HouseHit);
    HANDLERS(BrickCollider, BucketCollider, kandiCollider, PlazaCollider, PapperCollider);
    HANDLERS(DoorCollider, WindowCollider, MirrorCollider, SelectColor, MaskCollider, AfterColor);
}

void PlazaManager::onStart() {
    Instance = this;
    bg1->show();
    bg2->hide();
}

void PlazaManager::Home() {
    world().load("constructionSelection");
}

void PlazaManager::LoadBridgeLevel() {
    world().load("Bridge");
}

void PlazaManager::NextScene(const std::string& LevelName) {
    world().load(LevelName);
}

void PlazaManager::Replay() {
    world().reload();
}

// A scripted drive may still be moving the car, so its tween is stopped before the controller
// takes over.
void PlazaManager::moveForward() {
    tween::stop(car);
    car->get<CarController>().Forward();
}

void PlazaManager::moveBackward() {
    car->get<CarController>().BackWard();
}

void PlazaManager::zeroVelocity() {
    car->get<CarController>().ZeroVelocity();
}

void PlazaManager::hideArrows() {
    LeftButton->hide();
    RightButton->hide();
    hushEngine();
}

void PlazaManager::cheer() {
    fullscreenEffect->play();
    chime();
}

void PlazaManager::StarAnim() {
    car->get<Animator>().enable();
    car->get<Animator>().setBool("done", false);
    hideArrows();
}

void PlazaManager::StopAnim() {
    car->get<Animator>().disable();
}

void PlazaManager::BrokerTruckCollider(Ref<Object>, Ref<Object> collision) {
    closeBox(collision);
    hideArrows();
    CarController& mover = car->get<CarController>();
    // Both flags are cleared because a held arrow would otherwise keep driving the truck against
    // the tween that places it at the house.
    mover.isMoveForward = mover.isMoveBackward = false;
    mover.Chain->get<chain>().disable();
    move(car, {-0.22f, -2.6f}, 1);
    DropButtons[kHitButton]->show();
}

// hits_ rises at once, while counter follows two seconds later in w14. Quick taps are therefore
// limited by hits_, and no more than twelve routines are ever started. It is not reset, so later
// calls do nothing.
void PlazaManager::HouseHit() {
    if (hits_ == kHits) return;  // one more would be counted as a brick
    ++hits_;
    sounds::Instance->HouseHitSound->play();
    device().vibrate();
    jolt(HouseParts[0]->parent());
    jolt(car);
    HouseParticles->play();
    start(w14());
}

// Each routine takes the next part when its wait is over. Counter values 0 to 10 hide a part, and
// the first six of them also show a piece of rubble; at 11 the demolition ends.
Routine PlazaManager::w14() {
    co_await seconds(2);
    if (counter == kHits - 1) co_return endDemolition();
    HouseParts[counter]->hide();
    if (counter < kRubblePieces) BrokenParts[counter]->show();
    ++counter;
}

void PlazaManager::endDemolition() {
    DropButtons[kHitButton]->hide();
    // StopAnim acts on car, so it must run while car is still the wrecker.
    StopAnim();
    // From here the arrows drive the back lifter. The wrecker is kept in TempObject so that its
    // controller can be switched off and it can be driven away.
    TempObject = std::exchange(car, BackLifterTruck);
    TempObject->get<CarController>().disable();
    move(TempObject, {20, -2.6f}, 2);
    move(car, {-2, -3.88f}, 2);
    DropButtons[kLiftButton]->show();
    cheer();
    praise();
    // BrickCollider uses the same counter as an index into the wall and needs it to start at 0.
    counter = 0;
}

}  // namespace tt

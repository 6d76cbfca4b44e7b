// One floor of the plaza, from the first brick to the morning after its roof is poured.
#include "engine/core/clock.h"
#include "game/activities/activity_manager.h"
#include "game/activities/plaza_manager.h"
#include "game/activities/steps.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace plaza;
using namespace steps;

namespace {

constexpr int kBricks = 4;
constexpr int kMixerTruck = 0, kSpout = 2;  // children of the mixer
// Added to the slider at each contact, so passing 0.97 from zero takes about 485 contacts.
constexpr float kPlasterStep = 0.002f;
constexpr float kPlastered = 0.97f;
constexpr Vec2 kToolsAway{3.819f, -20};
constexpr Vec3 kPaperWaits{3.51f, -2.28f, 0};

ActivityManager& machines() {
    return *ActivityManager::Instance;
}

// Makes an item usable again after it was locked, which the second floor needs because it reuses
// the bucket, the trowel and the paper.
void openItem(Ref<Object> item) {
    openBox(item);
    item->get<ScaleHelper2>().enable();
    item->get<Draggable>().isStop = false;
}

bool isLocked(Ref<Object> item) {
    return item->get<Draggable>().isStop;
}

void showAll(Ref<Object> wall) {
    for (Ref<Object> place : wall->children()) place->show();
}

}  // namespace

// The counter is both the number of bricks laid and the index of the next place in Wall, so the
// place is fetched before the count goes up.
void PlazaManager::BrickCollider(Ref<Object> obj) {
    const Ref<Object> place = Wall->child(counter);
    lockItem(obj);
    obj->hide();
    place->show();
    ApplyEffect->object().setLocalPosition(place->localPosition());
    ApplyEffect->play();
    chime();
    if (++counter < kBricks) return;

    showBowl();
    // Four bricks are enough for the child to lay; any places left in the wall are filled in here.
    showAll(Wall);
    machines().items[0]->hide();
}

void PlazaManager::showBowl() {
    ActivityManager& site = machines();
    site.Plaza->show();
    // Bricks of the second floor must start from place 0 again.
    counter = 0;
    fullscreenEffect->play();
    for (Ref<Object> done : {site.digger, site.Holes[0]->parent(), site.BrickHand}) done->hide();
    for (Step done : {kDelivery, kPit, kOldHouse}) site.Activities[done]->hide();

    const Ref<Object> mixer = site.Activities[kMixer];
    bringIn(Bowl, {0.6f, -2.83f}, 1);
    bringIn(mixer, {second ? 8.51f : 4.36f, 0}, 1);
    mixer->child(kMixerTruck)->show();
    move(mixer->child(kSpout), {second ? -7.36f : -3.18f, -1.48f}, 1);
    sounds::Instance->LiquadeSund->play();
    start(MixerWait());
}

// The mixer pours for four seconds in all and then leaves. The mortar in the bowl and the bucket
// are brought out only after that.
Routine PlazaManager::MixerWait() {
    co_await seconds(1);
    Bowl->child(0)->get<ScaleHelper2>().enable();
    co_await seconds(3);
    fullscreenEffect->play();
    move(machines().Activities[kMixer], {20, 0}, 1);
    co_await seconds(1);
    Bowl->child(0)->show();
    offerForBowl(Bucket, {3.819f, -2.65f});
}

// Serves the bucket first and the trowel after it, both of which are brought to the same bowl, so
// the bowl's box is opened each time.
void PlazaManager::offerForBowl(Ref<Object> item, Vec2 at) {
    openItem(item);
    move(item, at, 1);
    openBox(Bowl);
    BucketHand->show();
}

void PlazaManager::BucketCollider(Ref<Object> obj) {
    gameClock().scale = 1;
    lockItem(obj);
    obj->get<Animation>().play();
    BucketHand->hide();
    sounds::Instance->LiquadeSund->play();
    start(BucketWait());
}

Routine PlazaManager::BucketWait() {
    co_await seconds(5);
    move(Bucket, kToolsAway, 1);
    offerForBowl(kandi, {3.34f, -2.63f});
    cheer();
}

// The mortar passes from the bowl to the trowel by showing one child 0 and hiding the other. With
// the bowl's box closed, the trowel is loaded once for each floor.
void PlazaManager::kandiCollider() {
    kandi->child(0)->show();
    plazaHand->show();
    BucketHand->hide();
    closeBox(Bowl);
    Bowl->child(0)->hide();
    if (second) plazaHand->setPosition({-4, 1.64f, 0});
}

// Runs once for each contact, and the slider is what measures progress; the plaster's alpha rises
// by the same step beside it. The trowel is locked at the end, so that later contacts cannot start
// filling the emptied slider again.
void PlazaManager::PlazaCollider() {
    if (isLocked(kandi)) return;
    sounds::Instance->RubSound->playIfSilent();
    for (Ref<Object> plaster : cementryWall->children())
        plaster->get<SpriteRenderer>().color.a += kPlasterStep;
    StatusSlider->object().show();
    StatusSlider->setValue(StatusSlider->value() + kPlasterStep);
    if (StatusSlider->value() <= kPlastered) return;

    lockItem(kandi);
    move(kandi, kToolsAway, 1);
    StatusSlider->setValue(0);
    StatusSlider->object().hide();
    cheer();
    start(showRoof());
}

Routine PlazaManager::showRoof() {
    co_await seconds(3);
    fullscreenEffect->play();
    bg1->hide();
    bg2->show();
    Papper->setPosition(kPaperWaits);
    openItem(Papper);
    tween::stop(Papper);
    move(Papper, kPaperWaits, 2);
    PapperHand->show();
    // The cement, the rods and counter2 are put back to nothing here because both floors use the
    // same roof.
    machines().CementLayer->setLocalScale(Vec3(0));
    hideArrows();
    clearWallWork();
    co_await seconds(2);
    if (!isLocked(Papper)) Papper->setLocalPosition(kPaperWaits);  // a quick child has laid it already
    for (Ref<Object> rod : machines().RoofRods) rod->hide();
    machines().counter2 = 0;
}

void PlazaManager::clearWallWork() {
    Roof->show();
    for (Ref<Object> done : {machines().Plaza, plazaHand, Bowl}) done->hide();
}

void PlazaManager::PapperCollider() {
    chime();
    PapperHand->hide();
    lockItem(Papper);
    move(Papper, {0, 0}, 1);
    tween::scaleTo(Papper, Vec3(1), 0.5f);
    start(AfterPapper());
}

Routine PlazaManager::AfterPapper() {
    co_await seconds(1);
    fullscreenEffect->play();
    machines().Activities[kSteel]->show();
    // On the second floor these trucks still stand where they were sent after the first, at -20
    // and 40, so they are put at their starting places before they drive in.
    Trucks[kCrane]->setLocalPosition({-1.24f, -2.96f, 0});
    Trucks[kSteelTruck]->setLocalPosition({25.85f, -3.7f, 0});
    move(Trucks[kCrane], {9.29f, -2.96f}, 2);
    move(Trucks[kSteelTruck], {15.16f, -3.71f}, 2);
    co_await seconds(2);
    DropButtons[kSteelButton]->show();
    // Each manager has its own counter. Both are cleared, and the crane becomes the other
    // manager's car, before the steel work begins.
    counter = machines().counter = 0;
    machines().car = Trucks[kCrane];
    clearWallWork();
}

void PlazaManager::SteelComplete() {
    DropButtons[kSteelButton]->hide();
    move(Trucks[kCrane], {-20, -2.96f}, 3);
    move(Trucks[kSteelTruck], {40, -3.71f}, 3);
    counter = machines().counter = 0;
    start(showPapper());
}

// Two of the three seconds that the steel trucks need to leave pass before their activity is
// hidden. The button for pouring waits for the whole drive of the cement truck.
Routine PlazaManager::showPapper() {
    co_await seconds(2);
    machines().Activities[kSteel]->hide();
    machines().Activities[kCement]->show();
    move(Trucks[kCementTruck], {5.31f, -3.16f}, 3);
    co_await seconds(3);
    DropButtons[kPourButton]->show();
}

void PlazaManager::startDayNight() {
    sounds::Instance->LiquadeSund->stop();
    DropButtons[kPourButton]->hide();
    move(Trucks[kCementTruck], {20, -3.16f}, 3);
    start(DayNightAnim());
}

Routine PlazaManager::DayNightAnim() {
    co_await seconds(3);
    machines().Activities[kCement]->hide();
    // Started alongside and not awaited: this routine keeps its own time and takes the night away
    // seven seconds later, ten seconds after the pouring ended.
    start(passNights());
    co_await seconds(kNightsSeconds);
    NightLayer->hide();
    cheer();
    SecondFloor();
}

// Runs after the night of either floor. The first time it sets up the second floor; the next time
// second is already true, and the work goes on with the door.
void PlazaManager::SecondFloor() {
    bg1->show();
    bg2->hide();
    Roof->hide();
    for (Step done : {kOldHouse, kSite}) machines().Activities[done]->hide();
    plaza->show();
    showAll(Wall);
    // Plastering stops a little above 0.97, so white at full alpha closes the last gap.
    for (Ref<Object> plaster : cementryWall->children()) plaster->get<SpriteRenderer>().color = kWhite;
    if (second) return bringDoor();

    second = true;
    // Pointing Wall and cementryWall at the second floor lets the same brick and plaster steps
    // build it. This must come after the lines above, which finish the first floor through the
    // same two fields.
    Wall = Wall2;
    Wall->show();
    cementryWall = CementryWall2;
    cementryWall->show();
    start(machines().w8());
}

}  // namespace tt

/*
 * Carries out the steps that the plaza and the bridge share: lifting rubble, digging, delivering
 * bricks, counting rods and pouring cement. The last piece of rubble leads straight into
 * startDigging(), while countDig(), countRod() and Pour just report that their work is done and
 * leave the next step to the derived controller. Lifting and the brick truck depend on
 * PlazaManager::Instance and are refused without it. Steps reuse counter one after another, so its
 * resets matter; digs and lifted pieces have counts of their own.
 */
#include "game/activities/building_story.h"

#include <utility>

#include "engine/core/dice.h"
#include "engine/services.h"
#include "game/activities/activity_manager.h"
#include "game/activities/plaza_manager.h"
#include "game/activities/steps.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace steps;

namespace {

constexpr int kFloors = 2;
constexpr int kMostConcreteDrops = 4;

}  // namespace

// Runs before the derived controller's constructor, which can therefore still change these.
BuildingStory::BuildingStory() {
    habits.houseHitSounds = false;
    habits.binStopsPulse = false;
    habits.binCounts = false;
    habits.scoopCounts = false;
    habits.bricksOfferButton = false;
}

void BuildingStory::describe(Schema& schema) {
    ActivitySet::describe(schema);
    FIELDS(BrickHand, Plaza, CementLayer);
}

// Stops at four: a fifth drop leaves the counter at 4.
void BuildingStory::countConcreteDrop() {
    if (counter < kMostConcreteDrops) ++counter;
}

// Works in the hole's local coordinates, where the base uses world ones: a hole at local (4, -3)
// gives (2, -2.7).
Vec3 BuildingStory::besideHole(const Object& hole) const {
    return hole.localPosition() + Vec3(-2, 0.3f, 0);
}

void BuildingStory::cheer() {
    fullScreenEffect->play();
    chime();
}

void BuildingStory::PickCar() {
    // Refuses a lift while another runs and after the last piece, which keeps piecesLifted_ a
    // valid index for AnimWait().
    if (!PlazaManager::Instance || isLifting_ || piecesLifted_ == PlazaManager::kRubblePieces) return;
    start(AnimWait());
}

Routine BuildingStory::AnimWait() {
    const Ref<Object> lifter = PlazaManager::Instance->BackLifterTruck;
    const Ref<Object> piece = PlazaManager::Instance->BrokenParts[piecesLifted_];
    // Set before the first wait, so the whole lift of 5.9 seconds is covered (1 + 0.2 + 3.7 + 1).
    isLifting_ = true;
    co_await seconds(1);
    lifter->get<Animator>().enable();
    lifter->get<Animator>().play("CarLifter");
    co_await seconds(0.2f);
    piece->setParent(Hook);
    device().vibrate();
    move(piece, {0, 0}, 1);
    co_await seconds(3.7f);
    piece->setParent(lifter);
    // The piece now belongs to the lifter, so this target is relative to the truck; the random x
    // spreads the pieces over its bed.
    move(piece, {dice().real(-7.5f, 0), 6}, 1);
    tween::scaleTo(piece, {1.8f, 1.8f, 1}, 1);
    jolt(piece);
    co_await seconds(1);
    lifter->get<Animator>().disable();
    isLifting_ = false;
    ++counter;
    // Runs after counter has risen but before startDigging() can set it back to zero.
    onRubbleStowed();
    if (++piecesLifted_ == PlazaManager::kRubblePieces) startDigging();
}

void BuildingStory::startDigging() {
    PlazaManager::Instance->DropButtons[PlazaManager::kLiftButton]->hide();
    cheer();
    move(PlazaManager::Instance->BackLifterTruck, {20, -3.88f}, 1);
    Activities[plaza::kOldHouse]->hide();
    Activities[plaza::kPit]->show();
    hideArrows();
    car = Trucks[plaza::kDigger];
    moveTruck({1, -2.77f}, 3);
    counter = 0;
    start(DiggingWait());
}

Routine BuildingStory::DiggingWait() {
    // The three seconds match the drive that startDigging() gives the digger, so the button
    // appears once it is parked.
    co_await seconds(3);
    DropButtons[plaza::kDigger]->show();
    counter = 0;
}

bool BuildingStory::countDig() {
    celebrate();
    growAtOnce(digger, {0.3f, 0.3f, 0.2f});
    growAtOnce(mountain8, Vec3(0.2f));
    // Digs before the last leave the animator running, whereas the base switches it off after each
    // one.
    if (++counter3 < job::kDigsInPit) return false;

    animator().disable();
    mountain8->hide();
    counter = counter3 = 0;
    praise();
    return true;
}

// Just hides the digger after two seconds; the drive itself has to be started by the caller.
Routine BuildingStory::waitt() {
    co_await seconds(2);
    Trucks[plaza::kDigger]->hide();
}

Routine BuildingStory::w8() {
    co_await seconds(0.5f);
    if (!PlazaManager::Instance) co_return;
    onBrickTruckSent();
    Activities[plaza::kDelivery]->show();
    items[0]->show();
    // Overwrites slot 0, so that Drop4() and w4(), which start from counter 0, work on the second
    // pile.
    if (PlazaManager::Instance->second) items[0] = items[1];
    items[0]->show();
    openBox(items[0]);

    move(Trucks[plaza::kDrill], {-20, -2.97f}, 5);
    car = Trucks[plaza::kBrickTruck];
    tween::stop(car);
    car->setLocalPosition({-15, -2.97f, 0});
    bringIn(car, {-5.5f, -2.97f}, 3);
    showArrows();
    counter = 0;
}

// Needs a pile and a load for counter, since w4() indexes both lists. The base's w4() is not
// virtual, so it takes this override to start the one below.
void BuildingStory::Drop4() {
    if (!items.has(counter) || !OnTruckItems.has(counter)) return;
    takeArrows();
    DropButtons[plaza::kBrickTruck]->hide();
    moveTruck({3, -2}, 1);
    start(w4());
}

Routine BuildingStory::w4() {
    const Ref<Object> load = OnTruckItems[counter], pile = items[counter];
    co_await seconds(1);
    car->get<Animation>().enable();
    car->get<Animation>().play();
    load->show();
    tween::scaleTo(load, Vec3(0), 5);
    co_await seconds(0.2f);
    reveal(pile);
    pile->get<ScaleHelper2>().enable();
    co_await seconds(4);
    isFollow = false;
    car->get<Animation>().disable();
    onBricksTipped();
    tween::stop(car);
    moveTruck({-45, -2.9f}, 5);
    co_await seconds(3);
    load->hide();
    // Three of the drive's five seconds have passed, so it is still running and would pull the
    // truck on towards -45 after it is put back.
    tween::stop(car);
    isFollow = true;
    car->setLocalPosition({3, -2.9f, 0});
    if (++counter > kFloors) co_return;

    celebrate();
    BrickHand->show();
    Plaza->show();
    Trucks[plaza::kBrickTruck]->hide();
}

// Returns true at the last rod. It clears counter2 but not counter, which the caller has to reset
// before counting anything else.
bool BuildingStory::countRod() {
    cheer();
    animator().disable();
    if (++counter < job::kRodsInRoof) return false;

    burstAtTruck();
    counter2 = 0;
    return true;
}

bool BuildingStory::Pour::open(Ref<Object> pipe, Ref<Object> layer) {
    // Set even if the layer is already full, because close() reports true just for an open pour.
    isOpen_ = true;
    if (layer->localScale().x > enough_) return close(pipe, layer);

    setPouring(pipe, true);
    tween::stop(layer);
    // Each press allows ten seconds for whatever growth is left, so a nearly full layer spreads
    // more slowly.
    tween::scaleTo(layer, Vec3(fullScale_), 10);
    sounds::Instance->LiquadeSund->play();
    return false;
}

bool BuildingStory::Pour::close(Ref<Object> pipe, Ref<Object> layer) {
    tween::stop(layer);
    sounds::Instance->LiquadeSund->stop();
    setPouring(pipe, false);
    // The exchange clears the flag first, whatever the scale, so when open() has already reported
    // a full layer, the release of that press returns false.
    return std::exchange(isOpen_, false) && layer->localScale().x > enough_;
}

}  // namespace tt

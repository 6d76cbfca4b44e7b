// Activities 3, 11, 13, 15, 16 and 17: deliveries, roof rods, demolition, bricks and cement.
#include "engine/services.h"
#include "engine/ui/image.h"
#include "game/activities/activity_set.h"
#include "game/activities/steps.h"
#include "game/common/chain.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace steps;

namespace {

constexpr int kDeliveries = 3;
constexpr int kHouseParts = 11;
constexpr int kBricks = 7;

}  // namespace

// Sends the truck to the pile whose turn it is, two units right of it and one below: a pile at
// (10, -2) parks it at (12, -3). With no pile left for counter, nothing happens.
void ActivitySet::Drop4() {
    if (!items.has(counter)) return;
    hideArrows();
    // Arrows and button go before w4() starts, so that neither is on offer while the truck tips
    // its load.
    DropButton4->hide();
    moveTruck(Vec2(items[counter]->position()) + Vec2(2, -1), 1);
    start(w4());
}

Routine ActivitySet::w4() {
    const Ref<Object> load = OnTruckItems[counter], pile = items[counter];
    co_await seconds(1);
    car->get<Animation>().play();
    load->show();
    // The load shrinks on the truck for five seconds while the pile appears on the ground after
    // 0.2. The truck leaves at 4.2 seconds, and the load is hidden once the drive is over.
    tween::scaleTo(load, Vec3(0), 5);
    co_await seconds(0.2f);
    reveal(pile);
    pile->get<ScaleHelper2>().enable();
    co_await seconds(4);
    isFollow = false;
    moveTruck({45, -2.9f}, 5);
    co_await seconds(5);
    load->hide();
    returnTruck({3, -2.9f});
    // Counts 1 and 2 prepare the next pile; the third completes the activity and skips the lines
    // below, which would index past the last delivery.
    if (++counter >= kDeliveries) co_return complete();
    openBox(items[counter]);
    showArrows();
    OnTruckItems[counter]->show();
    celebrate();
}

void ActivitySet::HouseCollider(Ref<Object>, Ref<Object> collision) {
    pullUp(collision, {9.29f, -2.96f}, 2);
    DropButtons[job::kRoof]->show();
    bringIn(ExtraTruck12, {15.14f, -3.67f}, 2);
}

// Landed rods are counted in counter2, apart from the crane's returns in counter, because one lift
// reports both. Events beyond the last rod are ignored.
void ActivitySet::AnimationComplete12A() {
    if (RoofRods.has(counter2)) RoofRods[counter2++]->show();
}

void ActivitySet::AnimationComplete12() {
    celebrate();
    animator().disable();
    if (++counter < job::kRodsInRoof) return;

    DropButtons[job::kRoof]->hide();
    complete();
}

void ActivitySet::MountainCollider14(Ref<Object>, Ref<Object> collision) {
    pullUp(collision, {8.68f, -2.6f}, 1);
    DropButtons[job::kWrecking]->show();
    stopTracks();
}

void ActivitySet::HouseHit() {
    if (habits.houseHitSounds) sounds::Instance->HouseHitSound->play();
    device().vibrate();
    jolt(HouseParts[0]->parent());
    jolt(car);
    HouseParticles->play();
    start(w14());
}

// Takes away one part per hit, two seconds after it. The counter is read after the wait, so two
// hits in quick succession still remove two different parts. Hits 1 to 11 hide parts 0 to 10, and
// the twelfth completes the activity.
Routine ActivitySet::w14() {
    co_await seconds(2);
    if (counter < kHouseParts) {
        HouseParts[counter]->hide();
    } else {
        DropButtons[job::kWrecking]->hide();
        animator().disable();
        counter = 0;
        complete();
    }
    ++counter;
}

void ActivitySet::BrickCollider(Ref<Object>, Ref<Object> collision) {
    pullUp(collision, {16.86f, -2.6f}, 1);
    if (habits.bricksOfferButton) DropButtons[job::kPlayhouse]->show();
}

void ActivitySet::Anim17Complete() {
    if (counter2 >= kBricks) return;
    Bricks[counter2]->show();
    jolt(car);
    burstAtTruck();
    // The seventh brick raises counter2 to 7. It chimes whatever the habit says, and the guard at
    // the top then turns away later events.
    const bool isLast = ++counter2 == kBricks;
    if (isLast || habits.everyBrickChimes) chime();
    if (!isLast) return;

    DropButtons[job::kPlayhouse]->hide();
    animator().disable();
    complete();
}

Routine ActivitySet::w18() {
    co_await seconds(5);
    move(pip, {-13.86f, -0.26f}, 1);
    mixer->get<chain>().enable();
    showArrows();
}

void ActivitySet::house17Collider() {
    haltTruck();
    DropButtons[job::kPumping]->show();
    // The button object and its Image have separate switches, and both are thrown here.
    DropButtons[job::kPumping]->get<Image>().enable();
    moveTruck({26.78f, -3.16f}, 2);
    move(Pip2, {24.71f, 0.51f}, 2);
}

// Switches the stream and measures nothing, so the activity does not end here; BridgeActivity
// overrides the pair to watch a layer grow.
void ActivitySet::CemenetOn() {
    setPouring(Pip2, true);
}

void ActivitySet::CemenetOff() {
    setPouring(Pip2, false);
}

}  // namespace tt

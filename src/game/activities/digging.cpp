// Activities 6, 7 and 9: a pool, a row of holes and a pit.
#include "engine/ui/image.h"
#include "game/activities/activity_set.h"
#include "game/activities/steps.h"

namespace tt {

using namespace steps;

namespace {

constexpr int kPoolPushes = 4;
constexpr int kHoles = 6;

}  // namespace

void ActivitySet::PoolCollider() {
    haltTruck();
    moveTruck({5.82f, -2.15f}, 1);
    // w7() counts the pushes, so the activity completes at the contact that follows the fourth.
    if (counter >= kPoolPushes) complete();
}

void ActivitySet::AnimationComplete() {
    animator().disable();
    car->setPosition({21.32f, -2.15f, 0});
    celebrate();
    DropButtons[job::kPool]->hide();
    showArrows();
    pulse(LeftButton);
    tween::stop(car);
    start(w7());
}

Routine ActivitySet::w7() {
    co_await seconds(1);
    // Opened before the count is tested, because PoolCollider() needs one more contact after the
    // last push.
    openBox(Pool);
    if (++counter < kPoolPushes) co_return;

    hideArrows();
    DropButtons[job::kPool]->hide();
    DropButtons[job::kPool]->child(0)->hide();
    DropButtons[job::kPool]->get<Image>().disable();
}

void ActivitySet::HoleCollider() {
    if (!Holes.has(counter)) return;
    stopTracks();
    haltTruck();
    moveTruck(besideHole(*Holes[counter]), 1);
}

// World coordinates: a hole at (10, -3) puts the truck at (8, -2.5).
Vec3 ActivitySet::besideHole(const Object& hole) const {
    return hole.position() + Vec3(-2, 0.5f, 0);
}

void ActivitySet::AnimationComplete8() {
    if (counter >= kHoles) return;
    celebrate();
    DropButtons[job::kHoles]->hide();
    showArrows();
    pulse(RightButton);
    tween::stop(car);
    animator().disable();
    reveal(Holes[counter]);
    // Opens just the next hole's collider, which keeps the holes in order; the sixth goes on to
    // the change of trucks.
    if (++counter < kHoles) return openBox(Holes[counter]);

    isFollow = false;
    closeBox(car);
    moveTruck({50, -2.3f}, 10);
    // One second longer than the drive out. car is given to the second truck at once, so later
    // steps do not touch the one about to go.
    car->destroy(11);
    car = ExtraTruck8;
    bringIn(car, {4.94f, -3.22f}, 4);
    start(w8());
}

Routine ActivitySet::w8() {
    // The new truck drives for four seconds, so the activity completes while it is still rolling
    // in.
    co_await seconds(3);
    complete();
    for (Ref<Object> hole : Holes) openBox(hole);
    isFollow = true;
}

void ActivitySet::AnimationComplete10() {
    celebrate();
    growAtOnce(digger, Vec3(0.2f));
    growAtOnce(mountain8, Vec3(0.2f));
    animator().disable();
    // Brings the truck back to its digging place after each dig, the last included.
    moveTruck({1, -2.77f}, 0.5f);
    if (++counter < job::kDigsInPit) return;

    DropButtons[job::kPit]->hide();
    complete();
}

}  // namespace tt

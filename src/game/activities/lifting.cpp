// Activities 0, 5 and 10: cars onto the lifter, trees out of the ground, cars away on the fork.
#include "engine/services.h"
#include "engine/ui/image.h"
#include "game/activities/activity_set.h"
#include "game/activities/steps.h"

namespace tt {

using namespace steps;

namespace {

// Trees 0 and 1 each lead on to the next. The third raises the counter to 3 and ends the activity.
constexpr int kTrees = 3;
constexpr int kForkedCars = 3;

}  // namespace

// The button's disabled image marks a lift in progress. AnimWait enables it again once the first
// car is stowed; AnimWait2 leaves it off, because the activity completes there.
void ActivitySet::PickCar() {
    Image& face = DropButton->get<Image>();
    if (!face.isEnabled()) return;  // a lift is under way
    face.disable();
    hideArrows();

    const bool isFirst = counter == 0;
    tween::moveTo(car, {isFirst ? 15 : 12.25f, -3.14f, 0}, 1, {.space = Space::World});
    start(isFirst ? AnimWait() : AnimWait2());
}

Routine ActivitySet::AnimWait() {
    co_await seconds(1);
    animator().enable();
    co_await seconds(0.2f);
    hookCar(Car1, 1);
    co_await seconds(3.7f);
    stowCar(Car1, -1);
    ++counter;
    // Must come after the increment, so that the next tap finds the counter at 1 and goes to
    // AnimWait2.
    DropButton->get<Image>().enable();
    co_await seconds(1);
    animator().disable();
    praise();
}

Routine ActivitySet::AnimWait2() {
    co_await seconds(1);
    animator().enable();
    animator().play("CarLifter");
    co_await seconds(0.2f);
    hookCar(Car2, 0.5f);
    co_await seconds(3.7f);
    stowCar(Car2, -6);
    counter = 0;
    praise();
    complete();
}

// The load becomes a child of Hook before the tween starts, because move works in local positions
// and {0, 0} then means the hook itself.
void ActivitySet::hookCar(Ref<Object> load, float time) {
    load->setParent(Hook);
    jolt(load);
    device().vibrate();
    move(load, {0, 0}, time);
}

void ActivitySet::stowCar(Ref<Object> load, float x) {
    load->setParent(car);
    move(load, {x, 6}, 1);
    tween::scaleTo(load, {1.8f, 1.8f, 1}, 1);
    jolt(car);
    showArrows();
    celebrate();
}

void ActivitySet::PickTree() {
    if (!Trees.has(counter)) return;
    DropButtons[job::kTrees]->hide();
    takeArrows();
    // The truck stops 1.9 to the left of the tree and 1 below it. The drive takes one second,
    // which w5 waits out before it plays the lift.
    moveTruck(Vec2(Trees[counter]->position()) + Vec2(-1.9f, -1), 1);
    start(w5());
}

Routine ActivitySet::w5() {
    const Ref<Object> tree = Trees[counter];
    co_await seconds(1);
    car->get<Animation>().play();
    co_await seconds(0.3f);
    jolt(car);
    jolt(tree);
    tree->setParent(Hook5);
    move(tree, {-0.26f, -4.45f}, 1);
    tween::rotateTo(tree, {0, 0, 45}, 1);
    co_await seconds(4);
    isFollow = false;
    moveTruck({30, -2.3f}, 3);
    celebrate();
    co_await seconds(3);
    returnTruck({3, -2.6f});
    showArrows();
    tree->hide();
    Hook5->parent()->setLocalRotation(Vec3(0));
    // The early return also keeps the next line from reading Trees[3] after the last tree.
    if (++counter >= kTrees) co_return complete();
    openBox(Trees[counter]);
}

void ActivitySet::ForkCollider(Ref<Object>, Ref<Object> collision) {
    closeBox(collision);
    haltTruck();
    collision->setParent(fork);
    move(collision, {1, 0.2f}, 0.5f);
    start(w11(collision));
}

Routine ActivitySet::w11(Ref<Object> col) {
    co_await seconds(1);
    move(fork, {7.74f, 8}, 1);
    co_await seconds(0.7f);
    animator().disable();
    co_await seconds(2);
    celebrate();
    isFollow = false;
    haltTruck();
    moveTruck({30, -3}, 5);
    co_await seconds(3);
    // The drive away was given five seconds and only three have passed, so the tween is stopped
    // first; otherwise it would go on moving the car away from the position set next.
    tween::stop(car);
    car->setPosition({2, -3, 0});
    fork->setLocalPosition({7.74f, 3.12f, 0});
    col->hide();
    isFollow = true;
    if (++counter >= kForkedCars) co_return complete();
    openBox(Cars11[counter]);
    showArrows();
}

}  // namespace tt

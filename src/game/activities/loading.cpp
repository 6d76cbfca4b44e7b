// Activities 1, 2, 12 and 14: heaps go into dump trucks, or from one place to another.
#include <array>

#include "engine/core/log.h"
#include "game/activities/activity_set.h"
#include "game/activities/steps.h"

namespace tt {

using namespace steps;

namespace {

constexpr std::array<Vec3, 3> kPushedMudScales{{{3, 3, 3}, {7, 7, 5}, {10, 10, 8}}};
constexpr int kLoadChild = 11;  // of ExtraTruck
constexpr int kFullDumpTruck = 8;
constexpr int kConcreteDrops = 3;
constexpr int kMudScoops = 4;
constexpr int kPickerMoves = 3;  // scoops and drops alike

}  // namespace

// Pieces 0, 1 and 2 swell to their own entry of the table, ending at {10, 10, 8}. A fourth piece
// would still be attached and moved, but would keep its size.
void ActivitySet::mudTouch(Ref<Object> obj, Ref<Object> collision) {
    closeBox(collision);
    collision->setParent(obj);
    move(collision, {11.2f, 0.51f}, 1);
    const auto piece = static_cast<std::size_t>(counter++);
    if (piece < kPushedMudScales.size()) tween::scaleTo(collision, kPushedMudScales[piece], 1);
}

void ActivitySet::MountainTouch() {
    clearAway(smallMud);
    DropButton2->show();
}

// An empty list passes quietly, without a celebration.
void ActivitySet::clearAway(const Objects& pieces) {
    for (Ref<Object> piece : pieces) piece->hide();
    if (!pieces.empty()) celebrate();
}

void ActivitySet::Drop2() {
    takeArrows();
    DropButton2->hide();
    bringIn(ExtraTruck, {15.5f, -2.8f}, 3);
    moveTruck({20.85f, -2.8f}, 2);
    start(W2());
}

Routine ActivitySet::W2() {
    co_await seconds(2);
    DropButton2A->show();
}

void ActivitySet::PlayAnim2() {
    DropButton2A->hide();
    car->get<Animation>().play();
    start(w2A());
}

// PlayAnim2 hid the button, and it comes back only after these five seconds, so scoops started
// from it cannot overlap. On the eighth scoop sendDumpTruckAway hides it again at once.
Routine ActivitySet::w2A() {
    co_await seconds(5);
    DropButton2A->show();
    grow(mountain, Vec3(-0.1f));
    debugLog(++counter);
    if (counter < kFullDumpTruck) co_return;

    sendDumpTruckAway();
    chime();
}

// Each scoop takes 0.1 off the mountain's scale and adds 0.2 to the load's, so a full truck of
// eight has moved 0.8 and 1.6.
void ActivitySet::Anim2Complete() {
    grow(mountain, Vec3(-0.1f));
    const Ref<Object> load = ExtraTruck->child(kLoadChild);
    load->show();
    grow(load, Vec3(0.2f));
    celebrate();
    hop(ExtraTruck, 0.5f);
    if (++counter < kFullDumpTruck) return;

    sendDumpTruckAway();
    if (habits.fullTruckChimes) chime();
    animator().disable();
    start(w2B());
}

// Both ways of counting scoops, w2A and this class's Anim2Complete, end here. The counter goes
// back to zero so that the next count starts afresh.
void ActivitySet::sendDumpTruckAway() {
    counter = 0;
    move(ExtraTruck, {-17, -2.8f}, 3);
    DropButton2A->hide();
    showArrows();
    burstAtTruck();
}

Routine ActivitySet::w2B() {
    co_await seconds(1);
    DropButton2A->hide();
    animator().disable();
    complete();
}

void ActivitySet::PickConcrete() {
    DropButton3->hide();
    // The heap cannot be touched again while a load is being carried; w3A opens its box once the
    // load is dropped.
    closeBox(mountain2);
    moveTruck({15.3f, -2.5f}, 3);
    start(w3());
}

Routine ActivitySet::w3() {
    co_await seconds(3);
    animator().setBool("pick", true);
    if (smallMud2.has(counter)) smallMud2[counter]->show();
    co_await seconds(2);
    jolt(car);
    co_await seconds(1);
    pulse(LeftButton);
    animator().setBool("pick", false);
}

void ActivitySet::smallMudTouch(Ref<Object>, Ref<Object> collision) {
    takeArrows();
    closeBox(collision);
    moveTruck(Vec2(collision->position()) + Vec2(-1.5f, 0), 2);
    start(w3A());
}

Routine ActivitySet::w3A() {
    co_await seconds(2);
    animator().setBool("drop", true);
    co_await seconds(2);
    // On the pick, w3 only showed the object. Its sprite renderer is switched on here, at the
    // drop.
    if (smallMud2.has(counter)) reveal(smallMud2[counter]);
    openBox(mountain2);
    animator().setBool("drop", false);
    showArrows();
    celebrate();
    countConcreteDrop();
}

// The counter is also the index into smallMud2, so it moves on only when another drop is to come:
// the drops run at 0, 1 and 2, and the third completes with the counter still at 2.
void ActivitySet::countConcreteDrop() {
    if (counter >= kConcreteDrops - 1) return complete();
    ++counter;
}

void ActivitySet::MountainTouch2() {
    clearAway(smallMud2);
}

void ActivitySet::MountainCollider19(Ref<Object>, Ref<Object> collision) {
    pullUp(collision, {7.86f, -2.36f}, 2);
    DropButtons[job::kSwivelling]->show();
    bringIn(ExtraTruck13, {15.16f, -3.85f}, 2);
}

void ActivitySet::AnimationComplete13() {
    hop(ExtraTruck13, 0.3f);
    grow(mud13, Vec3(-0.2f));
    grow(mud13A, {0.3f, 0.3f, 0.2f});
    mud13A->show();
    if (++counter < kMudScoops) return;

    animator().disable();
    celebrate();
    DropButtons[job::kSwivelling]->hide();
    complete();
}

void ActivitySet::MountainCollider16(Ref<Object>, Ref<Object> collision) {
    pullUp(collision, {17.86f, -2.45f}, 1);
    DropButtons[job::kSandbox]->show();
}

void ActivitySet::Anim16Complete() {
    DropButtons[job::kSandbox]->hide();
    animator().disable();
    jolt(car);
    showArrows();
    pulse(LeftButton);
    openBox(smallMounain16);
    celebrate();
    // When scoopCounts is off, the counter is not touched here. When it is on, scoops share the
    // counter with the drops in w16: scoop 1, drop 2, scoop 3, so the second scoop completes.
    if (habits.scoopCounts && ++counter >= kPickerMoves) complete();
}

void ActivitySet::MountainCollider16B(Ref<Object>, Ref<Object> collision) {
    closeBox(collision);
    tween::rotateTo(picker16, Vec3(0), 1);
    moveTruck({3.28f, -2.45f}, 1);
    start(w16());
    reveal(smallMounain16);
    grow(smallMounain16, Vec3(0.3f));
    hop(car, 0.5f);
    celebrate();
    // w16 adds this drop a second later, so the test sees only earlier moves. With drops alone
    // counting, the first four find 0 to 3 and return, and the fifth finds 4 and goes on.
    if (counter <= kPickerMoves) return;

    counter = 0;
    hideArrows();
    animator().disable();
}

Routine ActivitySet::w16() {
    co_await seconds(1);
    picker16->child(0)->hide();
    pulse(RightButton);
    openBox(Bigmountain16);
    ++counter;
}

}  // namespace tt

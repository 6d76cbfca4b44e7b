/*
 * Plays the bridge as a chain of steps in the order of the Step enum, which also indexes
 * Activities, Trucks and DropButtons. A completion or pour handler counts its work and, at the
 * last count, calls leave() for the old step and begin() or beginPour() for the next. The steps
 * share car and counter: car tells some handlers whether an event still belongs to their step, and
 * counter has to be zeroed before a step that counts with it. Rolling ends in StartDayNight(),
 * which opens the decoration menu.
 */
#include "game/activities/bridge_activity.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/activities/steps.h"

namespace tt {

using namespace steps;

namespace {

constexpr int kChips = 4;
constexpr int kStoneParts = 3;
constexpr int kBridgeParts = 7;
// The same index as kRoadway in the Step enum. The slot is free for this truck because a pour
// drives no machine in.
constexpr int kPartsTruck = 6;  // of Trucks: it comes with the crane

}  // namespace

BridgeActivity::BridgeActivity() {
    // BuildingStory's constructor has already run and switched off five habits of its own; these
    // come on top.
    habits.drivingStopsPulses = false;
    habits.workHidesArrows = false;
    habits.fullTruckChimes = false;
}

void BridgeActivity::describe(Schema& schema) {
    BuildingStory::describe(schema);
    // FinishingTouches is a second base outside the ActivitySet chain, so its fields and handlers
    // need a call of their own.
    describeFinish(schema);
    FIELDS(BigStone, SmallStone, BridgeHole, BridgeParts, Rod, CementLayer2, Pip3, Alldone);
    HANDLERS(AttachBridgeParts, CemenetOn2, CemenetOff2, AllDonefunctio);
}

void BridgeActivity::onStart() {
    gameClock().scale = 1;
    BigStone->show();
    begin(kDam, {9.29f, -2.96f}, 1);
    DropButtons[kDam]->show();
}

void BridgeActivity::Home() {
    world().load("constructionSelection");
}

void BridgeActivity::leave(Step step, float x, float time) {
    DropButtons[step]->hide();
    move(Activities[step], {x, 0}, time);
}

// Sets car before moveTruck(), which is given no truck. The button is left to the caller, because
// w7() shows the pit's only three seconds later.
void BridgeActivity::begin(Step step, Vec2 parking, float time) {
    Activities[step]->show();
    car = Trucks[step];
    moveTruck(parking, time);
}

// Leaves car as it was: during a pour it still refers to the truck of the step before.
void BridgeActivity::beginPour(Step step, float time) {
    bringIn(Activities[step], {5.68f, 0}, time);
    DropButtons[step]->show();
}

void BridgeActivity::AnimationComplete12() {
    // begin() gives car to the next machine, so a late rod event stops at the first test and
    // countRod() does not run.
    if (car != Trucks[kDam] || !countRod()) return;
    leave(kDam, -20, 2);
    begin(kBigStone, {-4.34f, -2.34f}, 2);
    DropButtons[kBigStone]->show();
}

void BridgeActivity::AnimationComplete8() {
    if (car != Trucks[kBigStone]) return;
    celebrate();
    praise();
    tween::stop(car);
    animator().disable();
    closeBox(car);
    BigStone->hide();
    SmallStone->show();
    // countRod() leaves the counter at the number of rods, and the chips need it to start from
    // zero.
    counter = 0;

    leave(kBigStone, -20, 4);
    begin(kSmallStone, {7, -2.15f}, 4);
    DropButtons[kSmallStone]->show();
}

void BridgeActivity::AnimationComplete() {
    if (!DropButtons[kSmallStone]->isShown()) return;  // the last chip has not been counted yet
    tween::stop(car);
    car->setPosition({21.32f, -2.15f, 0});
    celebrate();
    // Hiding the button also locks this handler until w7() shows it again a second later; after
    // the last chip it stays hidden.
    DropButtons[kSmallStone]->hide();
    start(w7());
}

Routine BridgeActivity::w7() {
    co_await seconds(1);
    grow(SmallStone, Vec3(-0.2f));
    // Chips 1 to 3 give the button back; the fourth falls through and ends the step.
    if (++counter < kChips) co_return DropButtons[kSmallStone]->show();

    cheer();
    hushEngine();
    SmallStone->hide();
    leave(kSmallStone, -20, 3);
    begin(kPit, {1, -2.77f}, 5);
    co_await seconds(3);
    Activities[kSmallStone]->hide();
    DropButtons[kPit]->show();
}

void BridgeActivity::AnimationComplete10() {
    // A visible hole marks the pit as finished, and testing it first keeps further events out of
    // countDig().
    if (BridgeHole->isShown() || !countDig()) return;
    digger->hide();
    BridgeHole->show();
    leave(kPit, -20, 1);
    beginPour(kFooting, 1);
}

void BridgeActivity::CemenetOn() {
    if (footing_.open(Pip2, CementLayer)) startParts();
}

// Released at scale 1.45, the footing is past its 1.4 and the step ends; at 1.2 the growth just
// stops, and the next press resumes it towards 1.5.
void BridgeActivity::CemenetOff() {
    if (footing_.close(Pip2, CementLayer)) startParts();
}

void BridgeActivity::startParts() {
    cheer();
    leave(kFooting, 24, 2);
    begin(kParts, {-5, -2.6f}, 2);
    move(Trucks[kPartsTruck], {5.46f, -2.76f}, 2);
    DropButtons[kParts]->show();
    counter = 0;
}

void BridgeActivity::AttachBridgeParts() {
    // Keeps the index within BridgeParts and the ending below from running twice.
    if (counter >= kBridgeParts) return;
    BridgeParts[counter]->show();
    chime();
    // Parts 1 and 2 leave the hook's sprite alone; from the third on it shows the rod.
    if (++counter >= kStoneParts) Hook->child(0)->get<SpriteRenderer>().sprite = Rod;
    if (counter < kBridgeParts) return;

    fullScreenEffect->play();
    DropButtons[kParts]->hide();
    move(Trucks[kParts], {-20, -2.6f}, 2);
    move(Trucks[kPartsTruck], {20, -2.76f}, 2);
    start(startLanter());
}

Routine BridgeActivity::startLanter() {
    co_await seconds(2);
    cheer();
    Activities[kParts]->hide();
    beginPour(kRoadway, 2);
}

void BridgeActivity::CemenetOn2() {
    if (roadway_.open(Pip3, CementLayer2)) startParts2();
}

void BridgeActivity::CemenetOff2() {
    if (roadway_.close(Pip3, CementLayer2)) startParts2();
}

void BridgeActivity::startParts2() {
    cheer();
    counter = 0;
    leave(kRoadway, 20, 2);
    Trucks[kRolling]->show();
    begin(kRolling, {-7.31f, -2.54f}, 2);
    // Has to follow begin(), which makes car the roller.
    openBox(car);
    showArrows();
    Alldone->show();
}

void BridgeActivity::roadSmoothed() {
    if (inScene("Bridge")) start(StartDayNight());
}

void BridgeActivity::AllDonefunctio() {
    hushEngine();
    Alldone->hide();
    start(StartDayNight());
    clearSite();
    move(Activities[kRolling], {20, 0}, 2);
}

void BridgeActivity::clearSite() {
    for (Ref<Object> props : Activities) props->hide();
    for (Ref<Object> button : DropButtons) button->hide();
    hideArrows();
}

Routine BridgeActivity::StartDayNight() {
    if (std::exchange(nightHasCome_, true)) co_return;  // the smooth road and the button both lead here
    BridgeHole->hide();
    CementLayer->hide();
    co_await seconds(2);
    Alldone->hide();
    move(Activities[kRolling], {20, 0}, 2);
    start(passNights());
    co_await seconds(kNightsSeconds);
    // passNights() may leave the layer shown or hidden, depending on whether its number of toggles
    // is odd or even, so the end state is set here.
    NightLayer->hide();
    cheer();
    clearSite();
    DecoGrid->show();
}

}  // namespace tt

/*
 * Moves the story on between the construction and field scenes. Each path waits or plays its
 * effects, writes the shared story values (Turn, Turn3, TruckNumber, activityNumber) and then
 * loads the scene. The values are set before the load, so the step is already settled when the
 * next scene is asked for.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/story.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

using namespace story;

constexpr int kDigger = 0;                    // entry of WorkingTrucks
constexpr int kPlantingShow = 0, kFlash = 1;  // entries of holeDust

void goToField(int stretch, int step) {
    activityNumber.set(stretch);
    Turn.set(step);
    world().load("tractorWorking");
}

// The first time, Turn3 is still kNotYet, so it becomes kPending and the field opens at hauling.
// With any other value of Turn3 the dump truck goes to be washed.
void leaveFirstDigOnCornPage() {
    if (!Turn3.is(hauling::kNotYet)) {
        TruckNumber.set(vehicle::kDumpTruck);
        return world().load("WashingLevel");
    }
    Turn3.set(hauling::kPending);
    goToField(kNeutral, turn::kHauling);
}

// Chosen by the step that led to the dig; for a step without a case nothing is set or loaded.
void leaveSecondDig() {
    switch (Turn.get()) {
        case turn::kOrchardWatering:
            TruckNumber.set(vehicle::kBackhoe);
            Turn.set(turn::kLastWash);
            return world().load("WashingLevel");
        case turn::kTendingCorn: return goToField(activity::kHarvest, turn::kGrowing);
        case turn::kWatering: return goToField(activity::kHarvest, turn::kTendingCorn);
        case turn::kFetchingWater: return goToField(activity::kWatering, turn::kWatering);
    }
}

}  // namespace

Routine Manager::truckWait() {
    co_await seconds(2);
    co_await seconds(0.5f);
    debugLog(Turn.get());
    if (Turn.is(turn::kOrchardMowing)) {
        Turn.set(turn::kPlanting);
    } else {
        // Away from the corn page Turn keeps its value, and only the activity changes to sowing.
        if (Turn2.is(kCornPage)) Turn.set(turn::kSowing);
        activityNumber.set(activity::kSowing);
    }
    world().load("tractorWorking");
}

Routine Manager::ScreenWait() {
    // Serves both digs: "mudWorking2" leaves after one second, and any scene but these two ends
    // here with nothing changed.
    if (!inScene("mudWorking")) {
        debugLog(Turn.get());
        if (!inScene("mudWorking2")) co_return;
        debugLog(Turn.get());
        co_await seconds(1);
        leaveSecondDig();
        co_return;
    }

    // The apple page plays for 11.5 seconds (1 + 10 + 0.5) before the digger's puzzle loads.
    if (onApplePage()) {
        WorkingTrucks[kDigger]->setPosition({-100, -200, 0});
        holeDust[kPlantingShow]->show();
        co_await seconds(1);
        holeDust[kFlash]->hide();
        co_await seconds(10);
        FullScreenEffect->play();
        co_await seconds(0.5f);
        Turn.set(turn::kDiggerPuzzle);
        TruckNumber.set(vehicle::kExcavator);
        world().load("TruckAssembling");
    } else {
        co_await seconds(1);
        leaveFirstDigOnCornPage();
    }
    debugLog(Turn.get());
}

void Manager::DirectLoad3() {
    burstAt(CurrentTruck);
    if (onApplePage()) Turn.set(turn::kOrchardWatering);
    activityNumber.set(activity::kWatering);
    world().load("mudWorking2");
}

}  // namespace tt

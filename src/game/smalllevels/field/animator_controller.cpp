/*
 * Carries the field's story from one step to the next. Some handlers choose by the present turn
 * and others write a fixed one; they end by loading a scene or by having LevelsManagers show
 * something. New story values are written before the load.
 */
#include "game/smalllevels/field/animator_controller.h"

#include "engine/scene/world.h"
#include "game/common/story.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {
namespace {

using namespace story;

void goToGarage(int truck) {
    TruckNumber.set(truck);
    world().load("WashingLevel");
}

}  // namespace

void AnimatorController::describe(Schema& schema) {
    HANDLERS(FirstEnd, ThirdEnd, ThirdEnd2, FourthEnd, FifththEnd, FifththEnd2, Act1);
}

void AnimatorController::FirstEnd() {
    if (Turn.is(turn::kOrchardMowing)) return world().load("DumpTruck");
    if (Turn.is(turn::kMowing)) return goToGarage(vehicle::kExcavator);
    // Only the apple page moves the turn here; the pump is shown on both pages.
    if (onApplePage()) Turn.set(turn::kFirstPetrol);
    LevelsManagers::Instance->showPetrolPump();
}

void AnimatorController::ThirdEnd() {
    LevelsManagers::Instance->showFourwheel();
}

void AnimatorController::ThirdEnd2() {
    LevelsManagers::Instance->showFourwheel2();
}

void AnimatorController::FourthEnd() {
    Turn.set(turn::kTendingCorn);
    world().load("mudWorking2");
}

void AnimatorController::FifththEnd() {
    if (Turn.is(turn::kOrchardSpraying)) {
        Turn.set(turn::kOrchardWatering);
        return world().load("DumpTruck2");
    }
    // Any turn but orchard spraying ends up here.
    Turn.set(turn::kTractorRepair);
    goToGarage(vehicle::kTractor);
}

void AnimatorController::FifththEnd2() {
    Turn.set(turn::kFlatTyre);
    goToGarage(vehicle::kHarvester);
}

void AnimatorController::Act1() {
    // A pending haul is used up and keeps its turn; otherwise the turn becomes neutral.
    if (Turn3.is(hauling::kPending)) {
        Turn3.set(hauling::kDone);
    } else {
        Turn.set(kNeutral);
    }
    goToGarage(vehicle::kDumpTruck);
}

}  // namespace tt

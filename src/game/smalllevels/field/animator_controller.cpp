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
    if (Turn.is(23)) return world().load("DumpTruck");
    if (Turn.is(2)) return goToGarage(1);
    if (onApplePage()) Turn.set(50);
    LevelsManagers::Instance->showPetrolPump();
}

void AnimatorController::ThirdEnd() {
    LevelsManagers::Instance->showFourwheel();
}

void AnimatorController::ThirdEnd2() {
    LevelsManagers::Instance->showFourwheel2();
}

void AnimatorController::FourthEnd() {
    Turn.set(7);
    world().load("mudWorking2");
}

void AnimatorController::FifththEnd() {
    if (Turn.is(26)) {
        Turn.set(27);
        return world().load("DumpTruck2");
    }
    Turn.set(10);
    goToGarage(2);
}

void AnimatorController::FifththEnd2() {
    Turn.set(12);
    goToGarage(3);
}

void AnimatorController::Act1() {
    if (Turn3.is(1)) {
        Turn3.set(2);
    } else {
        Turn.set(kNeutral);
    }
    goToGarage(0);
}

}  // namespace tt

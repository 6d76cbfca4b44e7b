#include "game/smalllevels/field/levels_managers.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "game/common/story.h"

namespace tt {
namespace {

using namespace story;

// Entries of Tractors.
enum { kPloughOrMower, kSeeder, kSpreader, kWaterer, kSprayer, kHarvester, kParkedHarvester, kHauler };

constexpr int kPlough = 7, kMower = 8;  // entries of Others: what the first tractor tows

}  // namespace

void LevelsManagers::describe(Schema& schema) {
    FIELDS(FullscreenEffect, Others, Tractors, CurrrentTractor, Paddle, ActiviryParent, statusSlider,
           ScreenEffect, ApplyEffect, corns);
    HANDLERS(moveForward, zeroVelocity, PlayScreenEffect);
}

void LevelsManagers::onCreate() {
    Instance = this;
    gameClock().scale = 1;
}

void LevelsManagers::onStart() {
    statusSlider->setValue(0);
    statusSlider->object().hide();
    for (Ref<Object> prop : Others) prop->hide();
    Paddle->hide();

    if (activityNumber.is(0)) {
        showProps({kPlough});
        startFirstActivity();
    }
    if (activityNumber.is(3) && Turn2.is(kCornPage)) startThirdActivity();
    if (activityNumber.is(4) && Turn.is(6)) startFourthActivity();
    if (activityNumber.is(5)) {
        if (Turn.is(8)) startFifthActivity();
        if (Turn.is(9)) startFifthActivity2();
        if (Turn.is(11)) startFifthActivity3();
        if (Turn.is(13)) startFifthActivity5();
    }
    if (Turn.is(20) && Turn3.is(1)) Act1();
    if (Turn.is(23)) Act2();
    if (Turn.is(24)) Act3();
    if (Turn.is(26)) Act4();
}

void LevelsManagers::onFrame() {
    driveStep();
    crushStep();
}

// Ploughing, or mowing.
void LevelsManagers::startFirstActivity() {
    showProps({5, 6});
    isFirst = true;
    bringInTractor(kPloughOrMower, -4.52f);
}

// Sowing, then spreading compost, then mowing.
void LevelsManagers::startThirdActivity() {
    if (Turn.is(2)) {
        showProps({kMower});
        startFirstActivity();
    } else if (Turn.is(1)) {
        showProps({3, 4});
        bringInTractor(kSpreader, -4.52f);
    } else {
        showProps({0, 1, 2});
        takeTractor(kSeeder);  // Manager brings it in once it is loaded
    }
    isThird = true;
}

// Watering.
void LevelsManagers::startFourthActivity() {
    showProps({9, 10});
    bringInTractor(kWaterer, -4.6f);
}

// The corn grows.
void LevelsManagers::startFifthActivity() {
    showProps({11, kCrops});
    start(GrowCrop());
}

// Spraying the corn.
void LevelsManagers::startFifthActivity2() {
    showProps({13, 14});
    bringInTractor(kSprayer, -4.6f);
}

// Harvesting.
void LevelsManagers::startFifthActivity3() {
    showProps({15, 16});
    bringInTractor(kHarvester, -4.6f);
}

// The corn crusher, which Manager loads first.
void LevelsManagers::startFifthActivity5() {
    showProps({kBaskets, 18, kCrusherButton, kCrusherControls});
    takeTractor(kParkedHarvester);
}

// Hauling stones away.
void LevelsManagers::Act1() {
    debugLog("more soft");
    showProps({22, 23});
    bringInTractor(kHauler, -4.6f);
}

// Mowing for the orchard.
void LevelsManagers::Act2() {
    showProps({kMower});
    startFirstActivity();
}

// Holes and flowers.
void LevelsManagers::Act3() {
    showProps({24, kSpade, kSpots, kSeedlings});
}

// Spraying the orchard.
void LevelsManagers::Act4() {
    showProps({28});
    takeTractor(kSprayer);
    start(PaddleWait());
}

void LevelsManagers::showProps(std::initializer_list<int> entries) {
    for (const int entry : entries) Others[entry]->show();
}

void LevelsManagers::takeTractor(int number) {
    CurrrentTractor = Tractors[number];
    CurrrentTractor->show();
}

void LevelsManagers::bringInTractor(int number, float x) {
    takeTractor(number);
    tween::moveTo(CurrrentTractor, {x, -1.1f, 0}, 1);
    start(PaddleWait());
}

Routine LevelsManagers::PaddleWait() {
    co_await seconds(2);
    Paddle->show();
}

}  // namespace tt

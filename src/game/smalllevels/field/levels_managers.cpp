/*
 * Sets up the field for one visit. onStart hides every prop, then reads the story keys and calls
 * the start method of the matching task, which shows its props and usually brings in a tractor.
 * The pedal follows through PaddleWait, except where Manager must first see to the loading. From
 * then on onFrame advances the drive and the crusher.
 */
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
    // The drive and the crusher share this bar and read their progress from it, so it must start
    // at zero. It stays hidden until one of them begins.
    statusSlider->setValue(0);
    statusSlider->object().hide();
    for (Ref<Object> prop : Others) prop->hide();
    Paddle->hide();

    // These tests are separate ifs, not a chain, so a new task needs a condition that no other
    // task's keys also meet.
    if (activityNumber.is(activity::kPloughing)) {
        showProps({kPlough});
        startFirstActivity();
    }
    if (activityNumber.is(activity::kSowing) && Turn2.is(kCornPage)) startThirdActivity();
    if (activityNumber.is(activity::kWatering) && Turn.is(turn::kWatering)) startFourthActivity();
    if (activityNumber.is(activity::kHarvest)) {
        if (Turn.is(turn::kGrowing)) startFifthActivity();
        if (Turn.is(turn::kSpraying)) startFifthActivity2();
        if (Turn.is(turn::kHarvesting)) startFifthActivity3();
        if (Turn.is(turn::kCrushing)) startFifthActivity5();
    }
    if (Turn.is(turn::kHauling) && Turn3.is(hauling::kPending)) Act1();
    if (Turn.is(turn::kOrchardMowing)) Act2();
    if (Turn.is(turn::kPlanting)) Act3();
    if (Turn.is(turn::kOrchardSpraying)) Act4();
}

// driveStep moves the bar only while isForward is set, and crushStep only while isCrush is set.
void LevelsManagers::onFrame() {
    driveStep();
    crushStep();
}

// Ploughing, or mowing.
void LevelsManagers::startFirstActivity() {
    showProps({kPasture, kLivestock});
    // chooseDrive reads this flag later to pick the clip, so ploughing and all mowing visits share
    // one drive.
    isFirst = true;
    bringInTractor(kPloughOrMower, -4.52f);
}

// Sowing, then spreading compost, then mowing.
void LevelsManagers::startThirdActivity() {
    // Any turn other than mowing or spreading counts as sowing.
    if (Turn.is(turn::kMowing)) {
        showProps({kMower});
        startFirstActivity();
    } else if (Turn.is(turn::kSpreading)) {
        showProps({kCompost, kSprouts});
        bringInTractor(kSpreader, -4.52f);
    } else {
        showProps({kDelivery, kSacks, kSeedbed});
        // There is no PaddleWait here: the pedal must stay hidden until the fourth sack is in,
        // when Manager::w10 moves the seeder to its start and shows it.
        takeTractor(kSeeder);  // Manager brings it in once it is loaded
    }
    isThird = true;
}

// Watering.
void LevelsManagers::startFourthActivity() {
    showProps({kPuddles, kYoungCorn});
    bringInTractor(kWaterer, -4.6f);
}

// The corn grows.
void LevelsManagers::startFifthActivity() {
    showProps({kShower, kCrops});
    start(GrowCrop());
}

// Spraying the corn.
void LevelsManagers::startFifthActivity2() {
    showProps({kCornFurrows, kNibbledCorn});
    bringInTractor(kSprayer, -4.6f);
}

// Harvesting.
void LevelsManagers::startFifthActivity3() {
    showProps({kHarvestFurrows, kRipeCorn});
    bringInTractor(kHarvester, -4.6f);
}

// The corn crusher, which Manager loads first.
void LevelsManagers::startFifthActivity5() {
    showProps({kBaskets, kCrusher, kCrusherButton, kCrusherControls});
    // The harvester is only shown; with no pedal, this visit has no drive.
    takeTractor(kParkedHarvester);
}

// Hauling stones away.
void LevelsManagers::Act1() {
    debugLog("more soft");
    showProps({kPebbles, kStones});
    bringInTractor(kHauler, -4.6f);
}

// Mowing for the orchard.
void LevelsManagers::Act2() {
    showProps({kMower});
    startFirstActivity();
}

// Holes and flowers.
void LevelsManagers::Act3() {
    showProps({kGarden, kSpade, kSpots, kSeedlings});
}

// Spraying the orchard.
void LevelsManagers::Act4() {
    showProps({kNibbledTrees});
    // The sprayer starts from where the scene has put it, so only the pedal is waited for.
    takeTractor(kSprayer);
    start(PaddleWait());
}

void LevelsManagers::showProps(std::initializer_list<Prop> entries) {
    for (const Prop entry : entries) Others[entry]->show();
}

// The drive code works on CurrrentTractor, so this has to run before the pedal can be used.
void LevelsManagers::takeTractor(int number) {
    CurrrentTractor = Tractors[number];
    CurrrentTractor->show();
}

// The move takes one second and the pedal appears after two, so the tractor is at its start before
// it can be driven.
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

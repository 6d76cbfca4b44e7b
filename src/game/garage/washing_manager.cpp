/*
 * Sets up a garage visit and holds what its steps share. onStart picks this vehicle's entries,
 * finds the wash groups by child order and lets the story turn choose the opening: the scanner,
 * the air job or the wash. From then on handlers and touches move the steps along, while onFrame
 * drives what runs over time. One counter serves all the steps, so a step that can be left midway
 * needs a reset before the next one counts.
 */
#include "game/garage/washing_manager.h"

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace garage;

namespace {

// Child positions under this vehicle's ToolWorking. Every vehicle's group must keep this order, or
// foam, water and mud get mixed up.
enum WorkChild { kGleam, kFoam, kWater, kTyreMud, kMud };

// A garage without stickers or a race leaves their lists empty.
Ref<Object> ofThisVehicle(const Objects& list) {
    return list.empty() ? Ref<Object>() : list.stored(vehicle());
}

}  // namespace

void WashingManager::describe(Schema& schema) {
    FIELDS(Cars, ToolsWorkingParent, decoGrids, EnemyParent, Arms, Tools, ToolNumber, StatusSlider,
           homeButton, NextButton, LevelupPop, ScreenEffect, closeScreen, FullScreenEffect, FullEffects);
    FIELDS(ToolGrid, LeaveParent, roller, RollerButton, DummyCollider, buttons, RightPos, shampoDropParent);
    FIELDS(done, FirstWorking, OilWorking, chaingWorking, BatteryWorking, steeringWorking, EngineWorking,
           DentWorking, TyreWorking, SilencerWorking, backhoiSecondWorking, DumpFirstWorking, DumpSecondWork,
           steelWorking, AirFillingWorking, lid, WrenchTool, WrenchTool2, wheels);
    FIELDS(DecoObects, DecoObects2, DecoObects3, DecoObects4, DecoObects5, DecoObects6, tick, ResetButton,
           DriverParent, raceWorking, conrollerButton, LastCol, raceSlider, endEffect);
    FIELDS(Mudparent, Drivers, DObjects, Dsprites);

    HANDLERS(PlayScreenEffect, Home, Replay, NextLevel, reopenIssueCircles);
    HANDLERS(startCleaning, ShowTool, StartRoller, stopRoller, showWater, NextWorking, done1);
    HANDLERS(startdecoration2, changeStickers, ResetDeco, punch, GoOut);
    HANDLERS(StartRaceWorking, moveForward, moveBackward, zeroVelocity, MoveUp, MoveDown, Stope);
}

void WashingManager::onStart() {
    debugLog(vehicle());
    // RepairManager reads this stored number when it picks the broken tyre's picture, so it has to
    // match the vehicle shown.
    story::CurrentCar.set(vehicle());
    CurrentCar = Cars.stored(story::CurrentCar.get());
    for (Ref<Object> car : Cars) car->setShown(car == CurrentCar);

    FullScreenEffect->object().show();
    homeButton->show();
    NextButton->show();
    if (conrollerButton) conrollerButton->hide();

    CircleParent = world().named("scanneParent");
    XrayBody = world().named("scannerbody");
    ToolWorking = ofThisVehicle(ToolsWorkingParent);
    // The wash group is used without a test, so unlike the sticker and race lists,
    // ToolsWorkingParent needs an entry for every vehicle.
    spongeParent = ToolWorking->child(kFoam);
    WaterParent = ToolWorking->child(kWater);
    TyreDustParent = ToolWorking->child(kTyreMud);
    DustParent = ToolWorking->child(kMud);
    decoGrid = ofThisVehicle(decoGrids);
    enemy = ofThisVehicle(EnemyParent);
    arm = ofThisVehicle(Arms);

    // Comes last because the wash opening shows ToolWorking, which is looked up above.
    switch (story::Turn.get()) {
        case story::turn::kTractorRepair:
        case story::turn::kPickupRepair: return bringTool(Tools[kScanner], {-5.45f, -1.25f});
        case story::turn::kFlatTyre: return start(airWait());
        default: return cleaningWorking();
    }
}

void WashingManager::onFrame() {
    if (isRoller) stepRoller();
    stepSwitch();
    stepRace();
}

void WashingManager::cleaningWorking() {
    ToolGrid->show();
    ToolWorking->show();
    Tools[kScanner]->hide();
}

Routine WashingManager::airWait() {
    co_await seconds(0);
    AirFillingWorking->show();
}

void WashingManager::hideTools() {
    for (Ref<Object> tool : Tools) {
        if (tool) tool->hide();
    }
}

// With a goal of 7, six calls return false and the seventh returns true and starts again from 0. A
// goal of 1 or less is met by the first call.
bool WashingManager::countTo(int goal) {
    if (++counter < goal) return false;
    counter = 0;
    return true;
}

void WashingManager::PlayFull() {
    // Picks one effect at random, so the list must hold at least one.
    FullEffects[dice().whole(0, FullEffects.size())]->play();
    SoundManager::Instance->CompletionSound->play();
}

void WashingManager::PlayScreenEffect() {
    start(EffectWait());
}

Routine WashingManager::EffectWait() {
    // Hands on the routine that growOverStage makes; PlayScreenEffect is what starts it.
    return growOverStage(ScreenEffect);
}

void WashingManager::Home() {
    preferences().setInt("addda", 1);
    world().load("selection");
}

void WashingManager::Replay() {
    world().reload();
}

void WashingManager::NextLevel() {
    world().load("RepairingLevel");
}

}  // namespace tt

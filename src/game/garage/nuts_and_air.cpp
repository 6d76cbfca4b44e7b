// The two tools that work while a finger is held down: the wrench and the air pump.
#include "engine/motion/animation.h"
#include "engine/scene/world.h"
#include "game/garage/job_parts.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"
#include "game/garage/wrench.h"

namespace tt {

using namespace garage;

namespace {

constexpr int kLidNuts = 4;
constexpr float kWrenchStep = 0.004f, kPumpStep = 0.002f;  // of the bar
// The child that shows a full tyre: of the pickup's pump stand, and of the air job.
constexpr int kPickupTyreFull = 2, kAirJobTyreFull = 4;

bool isAirVisit() {
    return story::Turn.is(story::turn::kFlatTyre);
}

}  // namespace

// True once the nut is done.
bool RepairManager::turnNut() {
    if (!fillBar(StatusSlider, kWrenchStep)) return false;
    StatusSlider->setValue(0);
    washing().PlayFull();
    return true;
}

// True once the last of them is done.
bool RepairManager::turnNuts(Ref<Object> nuts, int count, Ref<Object> wrench, bool finishedShown) {
    if (!turnNut()) return false;
    nuts->child(counter)->setShown(finishedShown);
    if (counter >= count - 1) return true;

    SoundManager::Instance->ToolDoneSound->play();
    putWrenchOn(wrench, nuts->child(++counter));
    return false;
}

void RepairManager::hideBars() {
    hideBar(StatusSlider);
    hideBar(washing().StatusSlider);
}

void RepairManager::takeCoverOff(Ref<Object> cover, Vec2 to, Ref<Object> inside) {
    hideBars();
    slide(cover, to);
    washing().PlayFull();
    inside->show();
}

void RepairManager::RotateNut() {
    if (!turnNuts(NutParent, kLidNuts, Wrench, true)) return;
    hideBars();
    washing().closeJob(washing().FirstWorking);
}

void RepairManager::RotateNut2() {
    if (!turnNuts(NutParent2, kSteeringNutCount, washing().WrenchTool2, false)) return;
    const Ref<Object> job = washing().steeringWorking;
    if (isSteering) return washing().closeJob(job);
    takeCoverOff(job->child(kSteeringNuts)->child(kSteeringCover), {10, 0}, job->child(kSteeringInside));
}

void RepairManager::RotateNut3() {
    if (!turnNuts(NutParent3, kEngineNutCount, Wrenches[0], false)) return;
    const Ref<Object> job = washing().EngineWorking;
    if (isEngine) return washing().closeJob(job);
    takeCoverOff(job->child(kEngineCover), {20, 0}, job->child(kPistonTray));
}

void RepairManager::RotateNut5() {
    if (!turnNut()) return;
    const Ref<Object> wrench = Tools[kToothWrench];
    wrench->get<DragRotateSlowDown>().disable();
    wrench->child(0)->hide();
    slide(wrench, {100, 0});
    slide(washing().Tools[WashingManager::kBucketBrush], {4.31f, -2});
}

// The air visit has its own pump, whatever the vehicle.
bool RepairManager::isTyreJob() const {
    return vehicle() == kPickup && !isAirVisit();
}

Ref<Object> RepairManager::pump() const {
    return isTyreJob() ? Tools[kTyrePump] : AirPump;
}

void RepairManager::runPump(bool running) {
    pump()->get<Animation>().setEnabled(running);
    isPumping = running;
}

void RepairManager::startPump() {
    if (StatusSlider->value() >= kFullBar) return;  // the job is already ending
    SoundManager::Instance->AirSound->play();
    runPump(true);
}

void RepairManager::stopPump() {
    SoundManager::Instance->AirSound->stop();
    runPump(false);
}

void RepairManager::stepPump() {
    if (!fillBar(StatusSlider, kPumpStep)) return;

    SoundManager::Instance->ToolDoneSound->play();
    washing().PlayFull();
    hideBar(StatusSlider);
    runPump(false);
    slide(pump(), {0, -7});
    if (isTyreJob()) {
        washing().Tools[WashingManager::kPumpStand]->child(kPickupTyreFull)->show();
    } else {
        washing().AirFillingWorking->child(kAirJobTyreFull)->show();
    }
    start(airWait());
}

Routine RepairManager::airWait() {
    co_await seconds(2);
    washing().AirFillingWorking->hide();
    washing().closeJob(washing().TyreWorking);
    SoundManager::Instance->AirSound->stop();
    // After the pickup's tyre job the visit goes on, to its other job and the wash.
    if (!isAirVisit()) co_return;

    story::Turn.set(story::turn::kCrushing);
    world().load("tractorWorking");
}

}  // namespace tt

/*
 * Ties the wrench's spin, its sound, its hint and the vehicle's nut to whether the input is held
 * in this frame.
 */
#include "game/garage/wrench.h"

#include "engine/input/input.h"
#include "game/common/small_behaviours.h"
#include "game/garage/repair_manager.h"

namespace tt {

using namespace garage;

namespace {

void turnNut(RepairManager& repair) {
    switch (vehicle()) {
        case kBackhoe: return repair.RotateNut5();
        case kHarvester: return repair.RotateNut3();
        case kTractor: return repair.RotateNut2();
        default: return repair.RotateNut();
    }
}

}  // namespace

void DragRotateSlowDown::onFrame() {
    const bool turning = input().isHeld();
    object().get<Rotate>().setEnabled(turning);
    object().child(0)->setShown(!turning);
    if (!turning) return SoundManager::stop(&SoundManager::wrenchSound);

    SoundManager::playIfSilent(&SoundManager::wrenchSound);
    // Comes last because the final nut can disable this behaviour within the call: a sound started
    // after that would outlast the stop in onDisable.
    turnNut(*RepairManager::Instance);
}

// The last nut puts the wrench away in mid-turn.
void DragRotateSlowDown::onDisable() {
    SoundManager::stop(&SoundManager::wrenchSound);
    if (auto* spinner = object().find<Rotate>()) spinner->disable();
}

}  // namespace tt

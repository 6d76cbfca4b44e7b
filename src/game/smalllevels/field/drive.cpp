/*
 * Moves the tractor through its drive and leads on to the next scene. moveForward picks a clip
 * from the story keys and sets isForward, and zeroVelocity clears it. While it is set, driveStep,
 * called from onFrame, advances statusSlider and derives the clip's speed from it. The show
 * methods each start a routine that waits half a second and then loads a scene.
 */
#include "engine/motion/animation.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/common/tween_behaviours.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {
namespace {

using namespace story;

// An empty bar fills in about 3226 frames at this step, and the dash, 0.0217 of the bar, lasts
// about 70. The bar gains the same amount in a dash frame as in any other; only the clip runs
// faster.
constexpr float kDriveStep = 0.00031f;  // of the bar, a frame
// Over this stretch of the bar the tractor dashes.
constexpr float kDashFrom = 0.2514108f, kDashTo = 0.273111f, kDashSpeed = 4;
constexpr float kCloseSeconds = 0.5f;

}  // namespace

void LevelsManagers::moveForward() {
    statusSlider->object().show();
    isForward = true;
    sounds::playIfSilent(&sounds::RaceSound);
    chooseDrive();
    if (Turn.is(turn::kSpraying) || Turn.is(turn::kOrchardSpraying)) sounds::play(&sounds::hitHurdle);
    ActiviryParent->get<Animator>().enable();
    runMachinery(true);
}

void LevelsManagers::zeroVelocity() {
    isForward = false;
    sounds::stop(&sounds::RaceSound);
    runMachinery(false);
}

void LevelsManagers::chooseDrive() {
    Animator& drives = ActiviryParent->get<Animator>();
    if (isFirst) drives.setBool("first", true);
    if (isThird) drives.setBool(Turn.is(turn::kSowing) ? "third" : "third2", true);
    if (activityNumber.is(activity::kWatering)) drives.setBool("four", true);
    // Any harvest turn except harvesting itself takes "fifth", the flag that orchard spraying also
    // sets below.
    if (activityNumber.is(activity::kHarvest))
        drives.setBool(Turn.is(turn::kHarvesting) ? "fifth2" : "fifth", true);
    if (Turn.is(turn::kHauling)) drives.setBool("six", true);
    if (Turn.is(turn::kOrchardSpraying)) drives.setBool("fifth", true);
}

// Stopping sets the clip's speed to 0 and leaves the animator enabled, so the next press goes on
// from the same point.
void LevelsManagers::runMachinery(bool running) {
    ActiviryParent->get<Animator>().speed = running ? 1 : 0;
    const CarController& tractor = CurrrentTractor->get<CarController>();
    for (const Ref<Object>& tyres : {tractor.TyresParent, tractor.TyresParent2}) {
        if (!tyres) continue;
        for (Ref<Object> tyre : tyres->children()) tyre->get<Rotate>().setEnabled(running);
    }
    for (const Ref<ParticleSystem>& particles : {tractor.HallParticles, tractor.HallParticles2}) {
        if (particles) running ? particles->play() : particles->stop();
    }
}

// This writes the clip's speed on every call, so the value from runMachinery lasts only until the
// next frame. With the bar at 0.26 the speed is 4, at 0.28 it is 1, and without isForward it is 0.
void LevelsManagers::driveStep() {
    float speed = 0;
    if (isForward) {
        statusSlider->setValue(statusSlider->value() + kDriveStep);
        CurrrentTractor->get<CarController>().HallParticles->play();
        const float progress = statusSlider->value();
        speed = progress >= kDashFrom && progress <= kDashTo ? kDashSpeed : 1;
    }
    ActiviryParent->get<Animator>().speed = speed;
}

void LevelsManagers::PlayScreenEffect() {
    start(EffectWait());
}

Routine LevelsManagers::EffectWait() {
    return growOverStage(ScreenEffect);
}

void LevelsManagers::showPetrolPump() {
    start(CloseWait());
}

Routine LevelsManagers::CloseWait() {
    co_await seconds(kCloseSeconds);
    world().load("PetrolFilling");
}

void LevelsManagers::showFourwheel() {
    start(CloseWait2());
}

Routine LevelsManagers::CloseWait2() {
    TruckNumber.set(vehicle::kDumpTruck);
    co_await seconds(kCloseSeconds);
    world().load("TruckAssembling");
}

void LevelsManagers::showFourwheel2() {
    // The turn is set before the load because onStart reads it in the reloaded scene to choose
    // mowing.
    Turn.set(turn::kMowing);
    start(CloseWait3());
}

Routine LevelsManagers::CloseWait3() {
    co_await seconds(kCloseSeconds);
    world().load("tractorWorking");
}

}  // namespace tt

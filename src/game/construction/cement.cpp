/*
 * Covers the cement work from the truck's arrival to the poured slab. parkAtHopper() brings the
 * truck and then the first bag; once the bags are empty, openMixer() sets up the stirring, which
 * StartMix() and StopMix() switch on and off. AfterMixing() clears the mixer away and lets the
 * scene go on, and CementEnd() leads to the end of the level.
 */
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"
#include "platform/device.h"

namespace tt {
namespace {

constexpr float kCloseUp = 0.8f;                  // the camera's size at the hopper
constexpr int kChuteStream = 4, kPouredSlab = 7;  // children of the cement truck

}  // namespace

void Manager::StartCementWorking(Ref<Object> collision) {
    collision->hide();
    parkAtHopper({56.6f, -1.69f}, {55.09022f, 0.9f});
}

void Manager::parkAtHopper(Vec2 truck, Vec2 camera) {
    ButtonOff();
    isFollow = false;
    tween::moveTo(CurrentTruck, {truck, 0}, 2);
    moveCamera(camera, 2);
    zoomTo(kCloseUp, 2);
    start(wait2());
}

Routine Manager::wait2() {
    // The truck and the camera take two seconds to arrive, so the bag comes one second after they
    // have settled.
    co_await seconds(3);
    celebrateAt(CurrentTruck);
    bringBag(CementBag, {0.12f, -3.23f});
}

void Manager::openMixer() {
    zoomTo(kWideView, 2);
    if (inScene("Level7")) {
        moveCamera({-0.36f, 0}, 1);
    } else {
        // Shifts the camera by -1 on both axes from wherever it stands: from (55.09, 0.9) it goes
        // to (54.09, -0.1).
        moveCamera(Vec2(mainCamera().object().position()) - 1.0f, 1);
    }

    // "Level6" has no stirring button: the player gets the controls back at once, and the function
    // returns before the mixer would slide in.
    if (inScene("Level6")) {
        ButtonOn();
        MixingPop->show();
        MixingPop->child(0)->show();
        start(sliderWait());
        DumpTruck->hide();
        return;
    }
    if (inScene("Level7")) MixingPop->show();
    tween::moveTo(MixingPop, {inScene("Level7") ? 0.75f : 55.38f, -1, 0}, 1);
    DumpTruckButton->show();
}

void Manager::StartMix() {
    setMixing(true);
    device().vibrate();
    sounds::play(&sounds::MachineSound);
}

void Manager::StopMix() {
    sounds::stop(&sounds::MachineSound);
    setMixing(false);
}

// The one place that changes the mixing state, so the flag, the layers and the turning cannot
// disagree. Disabling the helper pauses the turn, and enabling it resumes from there.
void Manager::setMixing(bool mixing) {
    isMixing = mixing;
    for (Ref<Object> layer : Layers) layer->setShown(mixing);
    MixingPop->get<RotateHelper>().setEnabled(mixing);
}

void Manager::AfterMixing() {
    // Must come before the mixer is sent away: disabling its RotateHelper pauses all the tweens of
    // that object, and would hold up the move as well.
    StopMix();
    completeBar();
    celebrateAt(CurrentTruck);
    tween::moveTo(MixingPop, {64.32f, -10, 0}, 1);
    DumpTruckButton->hide();
    start(cementWait());
}

Routine Manager::cementWait() {
    co_await seconds(3);
    // "Level7" goes straight on to its next stage, while the others hand the truck back to the
    // player.
    inScene("Level7") ? AfterCement() : ButtonOn();
}

void Manager::CementEnd(Ref<Object> collision) {
    collision->hide();
    ButtonOff();
    CurrentTruck->child(kChuteStream)->show();
    CurrentTruck->child(kPouredSlab)->show();
    start(Wait4());
}

Routine Manager::Wait4() {
    // Leaves the stream five seconds to run before the level's end covers it.
    co_await seconds(5);
    LevelUp->show();
    celebrateAt(CurrentTruck);
}

}  // namespace tt

/*
 * Sets up a construction scene, runs its per-frame work and gives the tasks shared helpers for
 * shadows, camera, effects and vehicles. onCreate publishes Instance, onStart resets the clock and
 * counter and picks the truck set, and onFrame moves the camera before it advances the hold bar.
 * The helpers act on the shared CurrentTruck, FullScreenEffect and main camera, in whatever state
 * the last task left them.
 */
#include "game/construction/manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/shell/ads/ads_controller.h"

namespace tt {
namespace {

constexpr int kTruckSetSize = 4;  // "DumpTruck" holds the corn page's set, then the apple page's

// Two of the hub's tiles: the corn page's dump truck and the apple page's planting.
bool isAdBreak() {
    return (story::Turn.is(0) && story::activityNumber.is(2)) ||
           (story::Turn.is(24) && story::activityNumber.is(3));
}

}  // namespace

// The schema learns of a field or handler from these lists. counter and the hold flags are left
// out and start from their values in the class.
void Manager::describe(Schema& schema) {
    FIELDS(WorkingTrucks, CurrentTruck, DumpTruck, roller, isFollow, MoveCounter);
    FIELDS(StatusSlider, DumpTruckButton, ControlButton, CraneButton, plasButton, LevelUp, StarEffect,
           FullScreenEffect);
    FIELDS(counter2, temp, temp2, isSecond, isThird, isFifth, issix);
    FIELDS(DriverParent, holeDust, OriginalItems, GroundBlocks, RoofBlocks, Layers, RoadLayers, Shadows);
    FIELDS(Boy, EarthDump, Bowl, Building, Garbage, bricksIndication);
    FIELDS(CementBag, CementBag2, CementBag3, Bag4, Bag5, MixingPop, CFullLayer, CFullLayer2, CementLayer);
    FIELDS(StoneLayers, CementLayer333, RollerLayer, PaintLayers, DiggingLayer, decoration, Arm, ChangingPop);
    FIELDS(Kandi, Kandi2, KandiLayer, paint, paintLayer, WaterTool, WaterToolLayer, plase, plasePop);
    FIELDS(wireWoring, WirePop, WirePop2, WirePop3, Final);

    HANDLERS(Home, Replay, Next, tweenOnUpdateCallBack1);
    HANDLERS(MoveUp, MoveDown, GenralMove, moveForward, moveBackward, zeroVelocity, ButtonOff, ButtonOn);
    HANDLERS(StartMix, StopMix, StartPlas, StopPlas, Level6Start, Level7Start, Level8Start,
             StartCementWorking3);
    HANDLERS(DumpIt, WaterOnn, WaterOfff, LipAnim, DirectLoad);
    HANDLERS(DirectLoad2, LiftBlock);
}

void Manager::onCreate() {
    Instance = this;
}

void Manager::onStart() {
    // The scene starts at normal speed even if the clock was left at another scale.
    gameClock().scale = 1;
    counter = 0;
    tween::moveTo(CurrentTruck, {-4.83f, -1.2f, 0}, 0.5f);

    if (story::onApplePage() && inScene("DumpTruck")) {
        // Needs eight entries: 0 to 3 are hidden and 4 to 7 shown.
        for (int i = 0; i < 2 * kTruckSetSize; ++i) WorkingTrucks[i]->setShown(i >= kTruckSetSize);
    }
    debugLog(story::Turn.get());
    debugLog(story::activityNumber.get());
    if (OrvaneTriskoController::Instance && isAdBreak())
        OrvaneTriskoController::Instance->ShowInterstitialAd();
}

void Manager::onFrame() {
    if (isFollow && inScene("DumpTruck", "DumpTruck2", "DumpTruck3")) followTruck();
    fillBar();
}

void Manager::followTruck() {
    Object& camera = mainCamera().object();
    const Vec3 at = camera.position();
    // Halves the horizontal gap each frame: with the truck at 8 and the camera at 0, the camera
    // goes to 4, 6, then 7. Its height stays as it is.
    camera.setPosition(blend(at, {CurrentTruck->position().x, at.y, -10}, 0.5f));
}

void Manager::ShadowOn(Ref<Object> obj) {
    // Clears the previous hint first, so that at most one unfilled shadow shows.
    ShadowOff();
    Shadows[obj->number().value_or(-1)]->show();
}

void Manager::ShadowOff() {
    for (Ref<Object> shadow : Shadows) {
        if (shadow->tag() != "food") shadow->hide();
    }
}

void Manager::Home() {
    world().load("selection");
}

void Manager::Replay() {
    world().reload();
}

void Manager::Next(const std::string& LevelName) {
    world().load(LevelName);
}

void Manager::tweenOnUpdateCallBack1(float newValue) {
    mainCamera().size = newValue;
}

void Manager::burstAt(Ref<Object> place) {
    FullScreenEffect->object().setPosition(place->position());
    FullScreenEffect->play();
}

void Manager::celebrateAt(Ref<Object> place) {
    FullScreenEffect->object().setPosition(place->position());
    celebrate();
}

void Manager::celebrate() {
    FullScreenEffect->play();
    sounds::Instance->CompletionSound->play();
}

void Manager::moveCamera(Vec2 to, float time) {
    tween::moveTo(mainCamera().object(), {to, -10}, time);
}

void Manager::zoomTo(float size, float time) {
    // Starts from the size the camera has now, so the zoom does not begin with a jump.
    tween::value(object(), mainCamera().size, size, time, [this](float now) { tweenOnUpdateCallBack1(now); });
}

void Manager::changeTruck(int from, int to) {
    // Hides by index and not through CurrentTruck, so from must name the vehicle on screen, or
    // that one stays visible beside the new one.
    WorkingTrucks[from]->hide();
    CurrentTruck = WorkingTrucks[to];
    CurrentTruck->show();
}

}  // namespace tt

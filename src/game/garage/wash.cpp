// The wash: leaves, foam, rinse, tyres, polish and towel, and the story step after it.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/common/pulse_hint.h"
#include "game/common/tween_behaviours.h"
#include "game/garage/repair_manager.h"
#include "game/garage/spots.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr Vec2 kOnShelf{0, 0};
constexpr int kLeaves = 7;
constexpr int kSpotsForgiven = 3;  // a child need not find the last few
constexpr int kDustPatches = 2;
constexpr float kSprayStep = 0.005f, kRollerStep = 0.001f, kRollerDone = 0.98f;  // of the bar

void offerSwelling(Ref<Object> tool) {
    offerTool(tool);
    tool->get<ScaleHelper2>().enable();
}

void takeStoryStep() {
    using story::Turn;
    using namespace story::turn;
    // The turn is stored before the scene loads, because a garage scene chooses its opening step
    // from it in onStart.
    const auto goOn = [](int turn, const char* scene) {
        Turn.set(turn);
        world().load(scene);
    };

    if (story::onApplePage()) {
        if (Turn.is(kLastWash)) return goOn(kApplePicking, "mudWorking3");
        if (Turn.is(kPickupRepair)) return goOn(kOrchardMowing, "tractorWorking");
        // Reached on the apple page for every turn but the two above. The vehicle number changes
        // too, so the next scene starts with the pickup.
        story::TruckNumber.set(kPickup);
        return goOn(kPickupPuzzle, "TruckAssembling");
    }
    if (Turn.is(kTractorRepair)) return goOn(kHarvesting, "tractorWorking");
    // Any turn without a case here loads this scene and leaves the turn as it was.
    if (!Turn.is(kMowing)) return world().load("DumpTruck");
    story::activityNumber.set(story::activity::kWatering);
    goOn(kFetchingWater, "DumpTruck2");
}

}  // namespace

void WashingManager::startCleaning() {
    PlayScreenEffect();
    input().selected()->hide();
    CircleParent->hide();
    ToolGrid->show();
    ToolWorking->show();
}

// Starts a tool's step afresh, with the counter at 0 and the bar empty and hidden. The button
// stops taking touches, so it cannot restart the step halfway. ToolNumber is kept because
// WaterDropCollider later puts that tool back.
void WashingManager::ShowTool() {
    counter = 0;
    input().selected()->get<Image>().raycastTarget = false;
    input().selected()->get<ScaleHelper2>().disable();
    ToolNumber = pressedNumber();
    offerSwelling(Tools[ToolNumber]);
    bounce(Tools[ToolNumber], {4.82f, 0.5f});
    clearBar(StatusSlider);
}

void WashingManager::LeaveCollider(Ref<Object>, Ref<Object> leaf) {
    // A closed leaf cannot be touched again, so each counts once towards the seven.
    closeCollider(leaf);
    tween::rotateBy(leaf, {0, 0, 1}, 0.5f);
    slide(leaf, {20, 0}, 2);
    if (!countTo(kLeaves)) return;

    PlayFull();
    parkTool(Tools[kBlower], kOnShelf);
    offerSwelling(Tools[kSponge]);
    slide(LeaveParent, {-100, -500}, 10);
}

// True once enough of the group's spots are done.
bool WashingManager::countSpot(Ref<Object> tool, Ref<Object> spot, Ref<Object> group) {
    closeCollider(spot);
    // The bar only shows progress; the counter decides the end. With 20 spots each adds 0.05, so
    // the bar stands at about 0.85 when the 17th ends the step. A group of three spots or fewer
    // ends on its first touch.
    fillBar(StatusSlider, 1.0f / group->childCount());
    if (!countTo(group->childCount() - kSpotsForgiven)) return false;

    clearBar(StatusSlider);
    closeCollider(tool);
    return true;
}

// Unlike a parked tool, it still answers a touch.
void WashingManager::restTool(int tool, Vec2 home) {
    lockItem(Tools[tool]);
    openCollider(Tools[tool]);
    bounce(Tools[tool], home);
}

// Closes either foam pass. The order matters little to the child, but the next tool has to be
// offered here, as nothing else in these two passes brings it out.
void WashingManager::endFoamStep(Tool used, Tool next) {
    restTool(used, kOnShelf);
    PlayFull();
    WaterParent->show();
    DustParent->hide();
    offerTool(Tools[next]);
    Tools[next]->get<HeartBeatAnimationEffect>().enable();
    slide(Tools[next], kOnShelf);
}

void WashingManager::SpongeDropCollider(Ref<Object> sponge, Ref<Object> spot) {
    SoundManager::Instance->CleaningSound->playIfSilent();
    setSpotVisible(spot, true);
    playTrail(sponge);
    if (!countSpot(sponge, spot, spongeParent)) return;

    // The blower goes over the same spots that the sponge has just covered, and countSpot closed
    // each one it counted, so they have to be armed again.
    armSpots(spongeParent, true);
    endFoamStep(kSponge, kBlower);
}

// Here the spots are only counted. The foam goes all at once when the group is hidden, after the
// water spots have been armed for the towel.
void WashingManager::SpongeDropCollider2(Ref<Object> blower, Ref<Object> spot) {
    SoundManager::Instance->CleaningSound->playIfSilent();
    if (!countSpot(blower, spot, spongeParent)) return;

    armSpots(WaterParent, true);
    spongeParent->hide();
    endFoamStep(kBlower, kTowel);
}

bool WashingManager::wipeDrop(Ref<Object> towel, Ref<Object> spot) {
    SoundManager::Instance->CleaningSound->playIfSilent();
    setSpotVisible(spot, false);
    playTrail(towel);
    return countSpot(towel, spot, WaterParent);
}

void WashingManager::WaterDropCollider(Ref<Object> towel, Ref<Object> spot) {
    if (!wipeDrop(towel, spot)) return;

    spongeParent->hide();
    restTool(ToolNumber, kOnShelf);
    // Clears the drops that the child was forgiven as well.
    setSpotsVisible(WaterParent, false);
    offerSwelling(Tools[kTyreBrush]);
    PlayFull();
    NextWorking();
}

// True once the last patch is gone.
bool WashingManager::rubDust(Ref<Object> tool, Ref<Object> dust) {
    constexpr float kStep = 0.002f, kFaintest = 0.3f;
    playTrail(tool);
    dust->child(0)->hide();
    auto& picture = dust->get<SpriteRenderer>();
    // Each call takes 0.002 off, so a patch at full alpha drops below 0.3 after about 350 calls,
    // with the bar near 0.7. The bar is then emptied for the next patch, and the counter counts
    // patches, not rubs.
    picture.setAlpha(picture.alpha() - kStep);
    fillBar(StatusSlider, kStep);
    if (picture.alpha() >= kFaintest) return false;

    StatusSlider->setValue(0);
    dust->hide();
    FullScreenEffect->play();
    SoundManager::Instance->ToolDoneSound->play();
    if (!countTo(kDustPatches)) return false;

    hideBar(StatusSlider);
    PlayFull();
    return true;
}

void WashingManager::TyreDustCollider(Ref<Object> brush, Ref<Object> dust) {
    SoundManager::Instance->CleaningSound->playIfSilent();
    if (!rubDust(brush, dust)) return;

    parkTool(Tools[kTyreBrush], kOnShelf);
    offerSwelling(Tools[kSpray]);
    slide(TyreDustParent, {4.8f, -78});
    DummyCollider->show();
}

// True once the bar is full; it is left so.
bool WashingManager::spray(Ref<Object> tool) {
    tool->child(0)->show();
    playTrail(tool);
    // At 0.005 a call, an empty bar is full after about 194 calls.
    if (!fillBar(StatusSlider, kSprayStep)) return false;

    hideBar(StatusSlider);
    DummyCollider->hide();
    PlayFull();
    return true;
}

void WashingManager::shinerCollider(Ref<Object> tool) {
    SoundManager::Instance->spraySound->playIfSilent();
    if (!spray(tool)) return;

    parkTool(Tools[kSpray], kOnShelf);
    startdecoration();
}

void WashingManager::shinerCollider222(Ref<Object> tool) {
    // Other vehicles treat this as the plain polish. For these two the tool belongs to
    // RepairManager, so its spray is sent off and its patch is brought in instead of going on to
    // the stickers.
    if (vehicle() != kPickup && vehicle() != kBackhoe) return shinerCollider(tool);
    SoundManager::Instance->spraySound->playIfSilent();
    if (!spray(tool)) return;

    const Objects& repairTools = RepairManager::Instance->Tools;
    parkTool(repairTools[RepairManager::kTyreSpray], {100, 0});
    slide(repairTools[RepairManager::kPatch], {5, -2.17f});
}

void WashingManager::runRoller(bool running) {
    isRoller = running;
    // Starting and stopping both aim at the same place, so a released roller stays by the vehicle,
    // ready to go on.
    slide(roller, {1, 0}, 1);
    for (const int brush : {0, 1}) roller->child(brush)->get<MoveHelperGen>().setEnabled(running);
    RollerButton->get<ScaleHelper2>().setEnabled(!running);
    // The swelling may have been switched off partway, so the size is put back by hand.
    RollerButton->setLocalScale(Vec3(1));
}

void WashingManager::StartRoller() {
    SoundManager::Instance->RollerSound->play();
    runRoller(true);
    hideBar(StatusSlider);
}

void WashingManager::stopRoller() {
    SoundManager::Instance->RollerSound->stop();
    // Lifting the finger after the last of the foam must not call the roller back.
    if (isRoller) runRoller(false);
}

// Runs once a frame while `isRoller` is set. The bar is the only record of progress, so letting go
// pauses the wash and pressing again resumes it. Foam fades as the bar fills: at 0.25 its alpha is
// 0.75. From empty it takes about 980 frames, whatever their length.
void WashingManager::stepRoller() {
    fillBar(StatusSlider, kRollerStep);
    for (Ref<Object> foam : spongeParent->children()) {
        foam->get<SpriteRenderer>().setAlpha(1 - StatusSlider->value());
    }
    if (StatusSlider->value() < kRollerDone) return;

    spongeParent->hide();
    // Stops onFrame from calling this again and makes stopRoller leave the departing roller alone.
    isRoller = false;
    counter = 0;  // the blower may have begun on the foam
    FullScreenEffect->play();
    clearBar(StatusSlider);
    RollerButton->hide();
    offerSwelling(Tools[kTowel]);
    slide(roller, {-10, 0}, 1);
    start(hideRoller2());
}

// Finishes the exit that stepRoller began. The first slide lasts 1 second, so it is over before
// the second starts, and the roller is hidden only after that one has ended too.
Routine WashingManager::hideRoller2() {
    SoundManager::Instance->RollerSound->stop();
    co_await seconds(2);
    tween::stop(roller);
    slide(roller, {-20, 0}, 1);
    WaterParent->show();
    co_await seconds(2);
    roller->hide();
}

void WashingManager::showWater() {
    start(waterWait());
}

Routine WashingManager::waterWait() {
    for (int drop = 0; drop < WaterParent->childCount(); ++drop) {
        // The wait comes before each drop, so ten drops take about 2 seconds to appear.
        co_await seconds(0.2f);
        setSpotVisible(WaterParent->child(drop), true);
    }
}

void WashingManager::NextWorking() {
    FullScreenEffect->play();
    slide(CurrentCar, {15, 0}, 3);
    startBreathing();
    start(nextWait());
}

// The closing screen appears after 2 seconds and the next scene loads half a second later, so the
// vehicle's 3-second drive is still under way when the scene changes.
Routine WashingManager::nextWait() {
    co_await seconds(2);
    closeScreen->show();
    co_await seconds(0.5f);
    debugLog(story::Turn.get());
    takeStoryStep();
}

}  // namespace tt

// Steps of the repair jobs: parts that go into slots, and tools that are held over a fault.
#include "game/common/small_behaviours.h"
#include "game/garage/drag2.h"
#include "game/garage/job_parts.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

using R = RepairManager;

constexpr int kSwitchHint = 3;       // a child of the switch
constexpr int kTrackSwitchStep = 2;  // a child of the track job
constexpr int kWireSparks = 1;       // the child after a wire

constexpr int kOilCans = 3, kWires = 3, kCells = 2, kPistonsOrGears = 3, kTrackLinks = 8;
// Added to the bar on each call of shinerCollider3, so the patch has to be held in place for many
// calls.
constexpr float kPatchStep = 0.005f;  // of the bar
constexpr float kSwitchStep = 0.01f, kSwitchDone = 0.7f;

Ref<Object> repairTool(R::Tool tool) {
    return R::Instance->Tools[tool];
}

// An empty slot shows its part dimmed.
void lightSlot(Ref<Object> part, Ref<Object> slot) {
    // The dragged part vanishes and the slot's own sprite, brought to full colour, stands in for
    // it. With its collider closed the slot can't take, or count, a second part.
    part->hide();
    closeCollider(slot);
    slot->get<SpriteRenderer>().color = kWhite;
}

}  // namespace

// Does nothing more than play the sound and rub until rubDust returns true. Then the blower leaves
// and the vehicle's next tool arrives. The backhoe uses this step for two jobs, told apart by
// isSix, so that test has to come before the plain backhoe one.
void WashingManager::TyreDustCollider2(Ref<Object> blower, Ref<Object> dust) {
    SoundManager::Instance->BlowerSound->playIfSilent();
    if (!rubDust(blower, dust)) return;

    constexpr Vec2 kOnBench{4.47f, -2};
    const auto putAway = [](R::Tool tool) { parkTool(repairTool(tool), {48, 0.53f}); };
    if (vehicle() == kBackhoe && isSix) {
        repairTool(R::kTeeth)->show();
        putAway(R::kBucketBlower);
    } else if (vehicle() == kBackhoe) {
        bringTool(repairTool(R::kSilencerBrush), kOnBench);
        putAway(R::kSilencerBlower);
    } else if (vehicle() == kPickup) {
        bringTool(repairTool(R::kTyreSpray), kOnBench);
        putAway(R::kTyreBlower);
        DummyCollider->show();
    } else if (vehicle() == kHarvester) {
        bringTool(repairTool(R::kDentMachine), kOnBench);
        putAway(R::kDentBlower);
    } else {
        bringTool(Tools[kBatteryCell], {4.8f, 0.53f});
        putAway(R::kBatteryBlower);
    }
}

// Setting isEngine changes what the engine nuts lead to: the next time they are finished,
// RotateNut3 closes the job instead of taking the cover off again.
void WashingManager::shinerCollider2(Ref<Object> jug) {
    SoundManager::Instance->LiquadSound->playIfSilent();
    if (!spray(jug)) return;

    parkTool(EngineWorking->child(kEngineJug), {20, 0});
    slide(EngineWorking->child(kEngineCap), {0, -0.4265728f});
    R::Instance->isEngine = true;
    start(EngineWait());
}

// Brings the cover back for the second round of nuts. The wrench goes on nut 0 and the counter to
// 0 together, because turnNuts acts on the child at the counter. The nuts are shown again since
// the first round hid each one as it was finished.
Routine WashingManager::EngineWait() {
    co_await seconds(2);
    RepairManager& repair = *R::Instance;
    const Ref<Object> cover = EngineWorking->child(kEngineCover);
    slide(cover, {0, -0.53f});
    putWrenchOn(repair.Wrenches[0], repair.NutParent3->child(0));
    for (int nut = 0; nut < kEngineNutCount; ++nut) cover->child(nut)->show();
    StatusSlider->setValue(0);
    repair.StatusSlider->setValue(0);
    counter = repair.counter = 0;
}

// Called repeatedly while the patch is over the fault. The leak and the puncture fade as the bar
// fills: at 0.25 their alpha is 0.75.
void WashingManager::shinerCollider3(Ref<Object> patch) {
    SoundManager::Instance->CleaningSound->playIfSilent();
    const bool sealed = fillBar(StatusSlider, kPatchStep);
    for (const Tool fading : {kLeak, kPuncture}) {
        Tools[fading]->get<SpriteRenderer>().setAlpha(1 - StatusSlider->value());
        if (sealed) Tools[fading]->hide();
    }
    if (!sealed) return;

    clearBar(StatusSlider);
    DummyCollider->hide();
    PlayFull();
    slide(Tools[kPumpStand], {0, 0}, 1);
    parkTool(patch, {100, 0}, 1);
    counter = 0;
    // The pump fills this bar next, and startPump refuses to run while it is full.
    R::Instance->StatusSlider->setValue(0);
}

void WashingManager::OilTouch(Ref<Object> can, Ref<Object> filler) {
    lightSlot(can, filler);
    SoundManager::Instance->CompletionSound->play();
    if (!countTo(kOilCans)) return;

    PlayFull();
    start(OilWait());
}

// Lets the wheels turn for three seconds before the job closes.
Routine WashingManager::OilWait() {
    for (Ref<Object> wheel : wheels) wheel->get<Rotate>().enable();
    co_await seconds(3);
    closeJob(OilWorking);
}

// Fixes a wire in place for good: without its collider and Drag2 it can't be picked up again. The
// tween is stopped before the scale is set, or it would go on to overwrite it. The third wire
// starts the closing of the lid.
void WashingManager::battryTouch(Ref<Object> wire) {
    wire->setTag("Player");
    closeCollider(wire);
    wire->get<Drag2>().remove();
    tween::stop(wire);  // it may have been springing back
    wire->setLocalScale(Vec3(1));
    start(scalewait(wire));
    wire->parent()->child(kWireSparks)->hide();
    PlayFull();
    if (countTo(kWires)) start(waitt2());
}

// Brings the wire back to full size twice, in case something else has changed its scale meanwhile.
// The tweens aren't awaited, so they begin about one and two seconds after the start.
Routine WashingManager::scalewait(Ref<Object> wire) {
    for (int round = 0; round < 2; ++round) {
        co_await seconds(1);
        tween::scaleTo(wire, Vec3(1), 0.3f);
    }
}

Routine WashingManager::waitt2() {
    co_await seconds(1);
    slide(lid, {0.28f, -0.8f}, 1);
    startWrench(WrenchTool);
}

void WashingManager::fitPart(Ref<Object> part, Ref<Object> slot) {
    lightSlot(part, slot);
    PlayFull();
}

void WashingManager::battryTouch2(Ref<Object> cell, Ref<Object> slot) {
    // The slot takes the look of whichever cell was dropped on it, and this has to be copied
    // before the slot is lit.
    slot->get<SpriteRenderer>().sprite = cell->get<SpriteRenderer>().sprite;
    fitPart(cell, slot);
    if (countTo(kCells)) start(waitt4());
}

Routine WashingManager::waitt4() {
    co_await seconds(1);
    PlayScreenEffect();
    // For the tractor and the pickup the battery job ends here; other vehicles get the screen
    // effect and the job stays open.
    if (vehicle() != kTractor && vehicle() != kPickup) co_return;
    chaingWorking->hide();
    closeJob(BatteryWorking);
}

// Shared by the harvester's pistons and the steering parts of the other vehicles. After the third
// part the harvester's tray leaves and its engine cap becomes touchable, while the others get the
// steering brush.
void WashingManager::battryTouch3(Ref<Object> part, Ref<Object> slot) {
    closeCollider(part);
    fitPart(part, slot);
    if (!countTo(kPistonsOrGears)) return;

    if (vehicle() != kHarvester) return slideInWorld(steeringWorking->child(kSteeringBrush), {0, 0});
    slideInWorld(EngineWorking->child(kPistonTray), {0, -50});
    const Ref<Object> cap = EngineWorking->child(kEngineCap);
    openCollider(cap);
    cap->child(0)->show();
}

// The call without arguments picks the waitt5 that ends the pin's step, not the overload that
// drops a track link into the bin.
void WashingManager::battryTouch5(Ref<Object> pin, Ref<Object> slot) {
    fitPart(pin, slot);
    slot->child(0)->show();
    start(waitt5());
}

Routine WashingManager::waitt5() {
    co_await seconds(1);
    PlayScreenEffect();
    if (vehicle() == kPickup) closeJob(DumpSecondWork);
}

// Unlike fitPart, this keeps the belt itself in view and moves it to the slot, then brings the pin
// that follows.
void WashingManager::battryTouch6(Ref<Object> belt, Ref<Object> slot) {
    lockItem(belt);
    slideInWorld(belt, slot->position(), 1);
    slide(Tools[kBeltPin], {8.2f, -1.17f}, 1);
    PlayFull();
}

void WashingManager::battryTouch7(Ref<Object> tooth, Ref<Object> slot) {
    closeCollider(tooth);
    fitPart(tooth, slot);
    // The counter serves as a flag and must be 0 when the first tooth is fitted. That call brings
    // the second tooth and sets it to 1, so the next call finds 1 and starts the wrench.
    if (counter == 1) {
        slide(repairTool(R::kToothWrench), {0, 0});
        startWrench(repairTool(R::kToothWrench));
    }
    slide(repairTool(R::kSecondTooth), {8.38f, 0});
    counter = 1;
}

// Locks the link, then moves it in two hops: 2 units above the bin, and half a second later down
// to 0.5 below the bin's position.
void WashingManager::BinTouch(Ref<Object> link, Ref<Object> bin) {
    lockItem(link);
    slideInWorld(link, bin->position() + Vec3(0, 2, 0));
    PlayFull();
    start(waitt5(link, bin));
}

Routine WashingManager::waitt5(Ref<Object> link, Ref<Object> bin) {
    co_await seconds(0.5f);
    slideInWorld(link, bin->position() - Vec3(0, 0.5f, 0));
    // The delay leaves time for the drop to be seen. Several links may be falling at once, each in
    // its own routine, and the eighth to be counted goes on to the switch step.
    link->destroy(0.6f);
    if (!countTo(kTrackLinks)) co_return;

    co_await seconds(1);
    PlayFull();
    chaingWorking->child(kTrackSwitchStep)->show();
    bin->hide();
}

// Just raises the flag; stepSwitch does the turning for as long as it stays up.
void WashingManager::Switchon(Ref<Object> button) {
    isSwitch = true;
    button->child(kSwitchHint)->hide();
}

void WashingManager::Switchoff(Ref<Object> button) {
    isSwitch = false;
    button->child(kSwitchHint)->show();
}

void WashingManager::stepSwitch() {
    if (!isSwitch) {
        // exchange clears val2 and returns its old value, so the sprocket is turned back once
        // after a release and not on every idle call.
        if (std::exchange(val2, 0) > 0) Tools[kSprocket]->setLocalRotation(Vec3(0));
        return;
    }
    val2 += kSwitchStep;
    Tools[kSprocket]->rotate({0, 0, 1});
    if (val2 < kSwitchDone) return;

    // With the flag down, the next call takes the branch above, which clears val2 and sets the
    // sprocket's rotation to zero. The closed collider below keeps the switch from being pressed
    // again.
    isSwitch = false;
    FullScreenEffect->play();
    clearBar(StatusSlider);
    Tools[kBeltPlace]->show();
    closeCollider(Tools[kSwitch]);
    slide(Tools[kBelt], {10.98f, -1.34f});
    // Far away, since the release that follows shows it again.
    const Ref<Object> hint = Tools[kSwitch]->child(kSwitchHint);
    hint->hide();
    hint->setPosition({500, 0, 0});
}

}  // namespace tt

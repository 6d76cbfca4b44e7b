// A brush clears the spots that it touches, and the step ends at a count of them.
#include "engine/input/input.h"
#include "game/garage/job_parts.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr int kPanelMasks = 14, kSteeringMasks = 25, kDentMasks = 28, kEngineSpots = 30;
constexpr int kDentMark = 2;  // a child of each of DentParent's

// Collider and mask switch together: a cleared spot can be neither seen through its mask nor
// counted twice, and SelectColor can bring both back at once.
void setMask(Ref<Object> spot, bool on) {
    spot->get<CircleCollider>().setEnabled(on);
    spot->get<SpriteMask>().setEnabled(on);
}

// `bristles` is the child of the brush that meets the spots.
void parkBrush(Ref<Object> bristles) {
    // The contact reports the bristles, so the tool to park is their parent.
    bristles->hide();
    parkTool(bristles->parent(), {30, -0.01f});
}

}  // namespace

// True once the step is over.
bool RepairManager::countStroke(int goal) {
    // Strokes can follow one another faster than the sound lasts, so it starts only when silent.
    SoundManager::Instance->CleaningSound->playIfSilent();
    // With a goal of 14, strokes 1 to 13 return false and the 14th ends the step. One counter
    // serves all the brushes, so it must be back at 0 before another step begins.
    if (++maskCounter < goal) return false;

    SoundManager::Instance->ToolDoneSound->play();
    maskCounter = 0;
    washing().PlayFull();
    return true;
}

bool RepairManager::clearMask(Ref<Object> spot, int goal) {
    setMask(spot, false);
    return countStroke(goal);
}

void RepairManager::MaskCollider(Ref<Object>, Ref<Object> spot) {
    // This step closes its job two seconds later through steelWait, whereas MaskCollider4 to
    // MaskCollider7 close theirs at once.
    if (clearMask(spot, kPanelMasks)) start(steelWait());
}

void RepairManager::MaskCollider2(Ref<Object> brush, Ref<Object> spot) {
    if (!clearMask(spot, kSteeringMasks)) return;
    parkBrush(brush);
    start(steelWait2());
}

void RepairManager::MaskCollider3(Ref<Object> brush, Ref<Object> spot) {
    // Engine spots are hidden whole instead of having a mask switched off, so this calls
    // countStroke directly and not clearMask.
    spot->hide();
    if (!countStroke(kEngineSpots)) return;
    parkBrush(brush);
    start(steelWait3());
}

void RepairManager::MaskCollider4(Ref<Object>, Ref<Object> spot) {
    if (clearMask(spot, kDentMasks)) washing().closeJob(washing().DentWorking);
}

void RepairManager::MaskCollider5(Ref<Object>, Ref<Object> spot) {
    if (clearMask(spot, kPanelMasks)) washing().closeJob(washing().DumpFirstWorking);
}

void RepairManager::MaskCollider6(Ref<Object>, Ref<Object> spot) {
    if (clearMask(spot, kPanelMasks)) washing().closeJob(washing().SilencerWorking);
}

void RepairManager::MaskCollider7(Ref<Object>, Ref<Object> spot) {
    if (clearMask(spot, kPanelMasks)) washing().closeJob(washing().backhoiSecondWorking);
}

Routine RepairManager::steelWait() {
    co_await seconds(2);
    washing().closeJob(washing().steelWorking);
}

void RepairManager::steelWait4() {
    start(steelWait());
}

// Turns the cleaned steering job into one of nuts: the cover slides into place, the nuts appear
// and the wrench goes to the first of them. isSteering is set last, after the brush and the inside
// have been hidden.
Routine RepairManager::steelWait2() {
    co_await seconds(2);
    const Ref<Object> job = washing().steeringWorking;
    const Ref<Object> nuts = job->child(kSteeringNuts);
    const Ref<Object> cover = nuts->child(kSteeringCover);
    cover->child(0)->hide();
    slide(cover, {0.01f, -0.01f});
    // Must be 0 before the wrench is placed, since counter picks the nut from NutParent2.
    counter = 0;
    for (int nut = 0; nut < kSteeringNutCount; ++nut) nuts->child(nut)->show();
    putWrenchOn(washing().WrenchTool2, NutParent2->child(counter));
    co_await seconds(0.6f);

    job->child(kSteeringInside)->hide();
    job->child(kSteeringBrush)->hide();
    counter = 0;
    isSteering = true;
}

Routine RepairManager::steelWait3() {
    co_await seconds(2);
    counter = 0;
    Wrenches[0]->show();
    startWrench(Wrenches[0]);
}

void RepairManager::SelectColor() {
    slide(Tools[kPaintBrush], {0, 0}, 1);
    offerTool(Tools[kPaintBrush]);
    playAt(PartEffect, input().selected()->position());
    // Picking a colour starts the painting over: the count returns to 0 and every mask comes back.
    // If 10 of the 28 spots were done, a new colour needs all 28 again; with the old count kept,
    // the job would close after 18.
    maskCounter = 0;
    for (Ref<Object> item : funnyItems) item->get<SpriteRenderer>().sprite = Colors[pressedNumber()];
    for (Ref<Object> spot : masks) setMask(spot, true);
    for (Ref<Object> dent : DentParent->children()) dent->child(kDentMark)->setLocalScale(Vec3(0.34f));
    ColorDoneButton->show();
}

}  // namespace tt

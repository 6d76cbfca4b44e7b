// Pliers carry loose parts to a bin; a mallet knocks dents out.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/tween_behaviours.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr int kPartsPerBin = 4;
constexpr int kDents = 4;

// What the pliers hold is their child 0.
void grip(Ref<Object> pliers, Ref<Object> part) {
    // The tag decides what the pliers may touch next: "busy" matches the bin's row in the contact
    // table and not the parts' row, so they carry one part at a time until dropPart restores
    // "plucker".
    pliers->setTag("busy");
    pliers->child(0)->get<SpriteRenderer>().sprite = part->get<SpriteRenderer>().sprite;
    pliers->child(0)->show();
}

// A copy flies to the bin because the held child stays with the pliers and is used again for the
// next part. As a child of the bin, the copy also leaves with it.
void throwCopy(Ref<Object> held, Ref<Object> bin) {
    const Ref<Object> copy = world().copy(held, held->position());
    copy->get<SpriteRenderer>().sprite = held->get<SpriteRenderer>().sprite;
    copy->setParent(bin);
    copy->order = 2;
    tween::moveTo(copy, bin->position() + Vec3(0, 1, 0), 1, {.ease = Ease::OutBounce, .space = Space::World});
    tween::scaleTo(copy, Vec3(1.5f), 0.5f);
}

}  // namespace

// The vehicle decides which pliers take the part's picture, and dropPart later chooses the
// matching BinTouch by vehicle too, so the two switches must agree. The part is hidden only after
// its sprite has been taken.
void RepairManager::WoodTouch(Ref<Object> part) {
    switch (vehicle()) {
        case kBackhoe: grip(Tools[kSilencerPliers], part); break;
        case kHarvester: grip(Tools[kDentPliers], part); break;
        case kPickup:
            grip(Tools[kTyrePliers], part);
            debugLog(isFifth ? "True" : "False");
            if (!isFifth) grip(Tools[kSparePliers], part);
            break;
        default: grip(Tools[kBatteryPliers], part);
    }
    part->hide();
}

// True once the bin is full and on its way out.
bool RepairManager::dropInBin(Ref<Object> bin, Tool holder, Tool pliers, Tool next) {
    // The holder is the tool whose child 0 shows the part, while pliers is the tool sent away at
    // the end; BinTouch3 passes two different ones.
    bin->child(0)->hide();
    playAt(PartEffect, bin->position());
    const Ref<Object> held = Tools[holder]->child(0);
    throwCopy(held, bin);
    held->hide();
    // Drops one to three return false here. The fourth goes on, and the counter returns to 0 for
    // the next bin.
    if (++detectCounter < kPartsPerBin) return false;

    detectCounter = 0;
    washing().PlayFull();
    washing().PlayFull();
    parkTool(Tools[pliers], {100, 0});
    bringTool(Tools[next], {5, -0.6f});
    slideInWorld(bin, bin->position() - Vec3(0, 20, 0), 1);
    // The delay lets the bin slide out before it is destroyed.
    bin->destroy(1.2f);
    return true;
}

void RepairManager::BinTouch() {
    // The bin still exists after a full drop, because its destruction is delayed, so its children,
    // thrown copies included, can be hidden here.
    if (!dropInBin(Bin, kBatteryPliers, kBatteryPliers, kBatteryBlower)) return;
    for (Ref<Object> inside : Bin->children()) inside->hide();
}

void RepairManager::BinTouch2(Ref<Object>, Ref<Object> bin) {
    dropInBin(bin, kDentPliers, kDentPliers, kDentBlower);
}

void RepairManager::BinTouch3(Ref<Object>, Ref<Object> bin) {
    dropInBin(bin, kSparePliers, kTyrePliers, kDentMachine);
}

void RepairManager::BinTouch4(Ref<Object>, Ref<Object> bin) {
    dropInBin(bin, kTyrePliers, kTyrePliers, kTyreBlower);
}

void RepairManager::BinTouch5(Ref<Object>, Ref<Object> bin) {
    dropInBin(bin, kSilencerPliers, kSilencerPliers, kSilencerBlower);
}

void RepairManager::DentTouch(Ref<Object> machine, Ref<Object> dent) {
    lockItem(machine);
    // With its collider off a dent cannot be touched again, so it adds just one to dentCounter.
    // The machine stays locked until dentWait offers it again.
    dent->get<CircleCollider>().disable();
    playAt(PartEffect, dent->position());
    SoundManager::Instance->ToolDoneSound->play();
    dent->get<SpriteRenderer>().sprite = DentSprite;
    machine->child(0)->show();
    start(dentWait(machine, dent));
}

// Holds the machine for 4.5 seconds in all: one before it moves to the dent, three of work there,
// and half a second for the way back. Only then is it unlocked and the dent counted, and the
// fourth dent leads to the paint step.
Routine RepairManager::dentWait(Ref<Object> machine, Ref<Object> dent) {
    co_await seconds(1);
    slide(machine, dent->position());
    co_await seconds(3);
    machine->child(0)->hide();
    slide(machine, {5.05f, -1.73f});
    co_await seconds(0.5f);
    offerTool(machine);
    machine->get<ScaleHelper2>().enable();
    if (++dentCounter < kDents) co_return;

    dentCounter = 0;
    start(ShowDentMachinePaint());
}

Routine RepairManager::ShowDentMachinePaint() {
    co_await seconds(1);
    parkTool(Tools[kDentMachine], {95, -2.13f});
    slide(ColorDoneButton, {4.95f, -2.13f});
}

}  // namespace tt

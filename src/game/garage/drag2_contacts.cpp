/*
 * Turns the contacts of dragged tools and parts into calls on the garage and construction
 * managers. Each event has its own table, whose rows name the dragged object, then the one it
 * meets, then the action. Tags double as state: handlers change them, and so change which rows
 * match next. Names and tags here must agree with those in the scenes.
 */
#include "game/common/pulse_hint.h"
#include "game/common/routing.h"
#include "game/construction/manager.h"
#include "game/garage/drag2.h"
#include "game/garage/repair_manager.h"
#include "game/garage/spots.h"
#include "game/garage/washing_manager.h"

namespace tt {
namespace {

using namespace garage;
using namespace routing;
using Repair = RepairManager;
using Washing = WashingManager;

void pickPart(Ref<Object>, Ref<Object> part) {
    // Closed first, so that the same part cannot be picked again. WoodTouch then puts its picture
    // in the pliers, and the bin's child 0 shows until dropInBin hides it.
    closeCollider(part);
    if (auto* pulse = part->find<HeartBeatAnimationEffect>()) pulse->disable();
    Repair::Instance->WoodTouch(part);
    Repair::Instance->Bin->child(0)->show();
}

void dropPart(Ref<Object> pliers, Ref<Object> bin) {
    // Frees the pliers for the next part; while they are "busy" the picking row does not match.
    pliers->setTag("plucker");
    SoundManager::Instance->ToolDoneSound->play();
    // Each vehicle's handler empties the pliers that WoodTouch filled for it: the harvester, for
    // example, grips with kDentPliers and drops through BinTouch2. The default handler takes no
    // arguments and works on the manager's own Bin.
    switch (vehicle()) {
        case kBackhoe: return Repair::Instance->BinTouch5(pliers, bin);
        case kPickup: return Repair::Instance->BinTouch3(pliers, bin);
        case kHarvester: return Repair::Instance->BinTouch2(pliers, bin);
        default: return Repair::Instance->BinTouch();
    }
}

// The action for a spot is fixed at compile time, so that a table row can name it: the sponge row
// hides its spot before calling the manager, and the water row shows its spot.
template <bool Visible>
void setSpot(Ref<Object>, Ref<Object> spot) {
    setSpotVisible(spot, Visible);
}

void silenceBlower(Ref<Object>, Ref<Object>) {
    SoundManager::Instance->BlowerSound->stop();
}

// A part fits only the slot of its own name.
constexpr Who slot(std::string_view tag) {
    // With tag "block", a piece named "2" meets the slot named "2" but not the one named "3".
    return tagged(tag).ofSameName();
}

// Some tools appear twice and are told apart by what they meet: BrushCollider5 goes to
// MaskCollider4 on a "mask" but to MaskCollider3 on a "WaterBubble2". The numbers of brushes and
// handlers do not correspond, so follow the row and not the digits. Manager::BinTouch3 belongs to
// the construction manager and is not the BinTouch3 that dropPart calls.
constexpr ContactRow kEnterRows[] = {
    {anywhere, named("plucker").andTagged("plucker"), tagged("iconAd"), pickPart},
    {anywhere, named("plucker").andTagged("busy"), named("bin"), dropPart},
    {anywhere, tagged("soapBubble"), slot("itemPic"), call<&Washing::battryTouch2>},
    {anywhere, named("boxx"), named("marketTractor2"), call<&Manager::applyBox>},
    {anywhere, tagged("color"), named("boxx"), call<&Manager::BinTouch3>},
    {anywhere, tagged("food"), slot("money"), call<&Washing::battryTouch5>},
    {anywhere, tagged("trainShadow"), slot("itemPic"), call<&Washing::battryTouch7>},
    {anywhere, tagged("tracks"), slot("color"), call<&Washing::battryTouch6>},
    {anywhere, tagged("food"), slot("block"), call<&Washing::battryTouch3>},
    {anywhere, tagged("lips"), slot("colorTag"), call<&Washing::battryTouch>},
    {anywhere, tagged("style"), named("bin"), call<&Washing::BinTouch>},
    {anywhere, named("scannerCollider"), tagged("Finish"), callWithOther<&Washing::XrayTouch>},
    {anywhere, named("blorCollider"), tagged("nail4"), call<&Washing::LeaveCollider>},
    {anywhere, named("blorCollider2"), tagged("sponge"),
     inOrder<setSpot<false>, call<&Washing::SpongeDropCollider2>>},
    {anywhere, named("blorCollider2"), tagged("water"), setSpot<true>},
    {anywhere, named("spongeCollider"), tagged("sponge"), call<&Washing::SpongeDropCollider>},
    {anywhere, named("TowelCollider"), tagged("water"), call<&Washing::WaterDropCollider>},
    {anywhere, named("BrushCollider3"), tagged("mask"), call<&Repair::MaskCollider>},
    {anywhere, named("BrushCollider5"), tagged("mask"), call<&Repair::MaskCollider4>},
    {anywhere, named("BrushCollider6"), tagged("mask"), call<&Repair::MaskCollider5>},
    {anywhere, named("BrushCollider7"), tagged("mask"), call<&Repair::MaskCollider6>},
    {anywhere, named("BrushCollider8"), tagged("mask"), call<&Repair::MaskCollider7>},
    {anywhere, named("BrushCollider4"), tagged("mask"), call<&Repair::MaskCollider2>},
    {anywhere, named("BrushCollider5"), tagged("WaterBubble2"), call<&Repair::MaskCollider3>},
    {anywhere, named("dentMachine"), tagged("dent"), call<&Repair::DentTouch>},
};

// Work that goes on while the tool rests on its target, such as dusting, shining and oiling, in
// contrast to the single touches above.
constexpr ContactRow kStayRows[] = {
    {anywhere, named("waterTooll"), named("waterCol"), call<&Washing::shinerCollider2>},
    {anywhere, named("BrushCollider"), tagged("TyreDust"), call<&Washing::TyreDustCollider>},
    {anywhere, named("BrushCollider2"), tagged("TyreDust"), call<&Washing::TyreDustCollider2>},
    {anywhere, named("ShampCollider112"), named("DummyCollider"), call<&Washing::shinerCollider>},
    {anywhere, named("ShampCollider112n"), named("DummyCollider"), call<&Washing::shinerCollider222>},
    {anywhere, named("patchTool"), named("0"), call<&Washing::shinerCollider3>},
    {anywhere, tagged("Player"), slot("nail2"), call<&Washing::OilTouch>},
};

// Only the second dust brush needs an end: leaving the dust stops the blower's sound.
constexpr ContactRow kExitRows[] = {
    {anywhere, named("BrushCollider2"), tagged("TyreDust"), silenceBlower},
};

}  // namespace

void Drag2::onTriggerEnter(Ref<Object> other) {
    // The dragged object is passed first and the one it met second, the order in which the rows
    // and the handlers expect them.
    route(kEnterRows, object(), other);
}

void Drag2::onTriggerStay(Ref<Object> other) {
    route(kStayRows, object(), other);
}

void Drag2::onTriggerExit(Ref<Object> other) {
    route(kExitRows, object(), other);
}

}  // namespace tt

/*
 * Runs the truck puzzle from the choice of the truck to the next scene. On creation the stored
 * truck number picks the slots, the outline and the puzzle to show. A held part has its slot
 * shown, a release hides the open slots after a short delay, and a match welds the part and counts
 * it. Once the count reaches the number of slots, the truck comes to life and drives off, and the
 * story page decides what is written and loaded next.
 */
#include "game/smalllevels/assembly/assembly_manager.h"

#include <string>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/common/tween_behaviours.h"
#include "game/smalllevels/assembly/items_drag.h"

namespace tt {
namespace {

using namespace story;

// PartMatch gives a slot this tag, and hideOpenSlots spares the slots that have it.
constexpr std::string_view kWelded = "AssembledPart";
constexpr std::string_view kWheel = "food";  // the tag of a wheel's first child

// Goes down through all descendants, since a slot's picture may be built of several. An object
// without a renderer is passed over, but its children are still visited.
void showInFullColour(Ref<Object> picture) {
    if (auto* renderer = picture->find<SpriteRenderer>()) renderer->color = kWhite;
    for (Ref<Object> child : picture->children()) showInFullColour(child);
}

// Only direct children with a particle system are switched; the others belong to the picture and
// must stay as they are.
void setSparking(Ref<Object> slot, bool sparking) {
    for (Ref<Object> child : slot->children()) {
        if (child->find<ParticleSystem>()) child->setShown(sparking);
    }
}

// Each writes the story's next values and names the next scene.
const char* stepOnCornPage() {
    if (activityNumber.is(activity::kHarvest)) {
        PetrolNumber.set(1);
        return "PetrolFilling";
    }
    // Other activities than harvest and sowing leave the story's values untouched.
    if (activityNumber.is(activity::kSowing)) Turn.set(turn::kSpreading);
    return "tractorWorking";
}

const char* stepOnApplePage() {
    debugLog(Turn.get());
    if (Turn.is(turn::kPickupPuzzle)) {
        TruckNumber.set(vehicle::kPickup);
        Turn.set(turn::kPickupRepair);
        return "WashingLevel";
    }
    // The turn is tested before it is overwritten: the digger puzzle leads on to hauling, and any
    // turn but the two puzzles becomes neutral.
    if (Turn.is(turn::kDiggerPuzzle)) {
        activityNumber.set(kNeutral);
        // AnimatorController::Act1 reads this mark: while it is pending, the turn survives that
        // step.
        Turn3.set(hauling::kPending);
        Turn.set(turn::kHauling);
    } else {
        Turn.set(kNeutral);
    }
    return "tractorWorking";
}

}  // namespace

void AssemblyManager::describe(Schema& schema) {
    // A field's name has to outlast the call.
    static const auto kSlotSetNames = [] {
        std::array<std::string, kTrucks> names;
        // Index 0 becomes "ShaddedParts1", so truck number n uses the set named n + 1.
        for (std::size_t i = 0; i < kTrucks; ++i) names[i] = "ShaddedParts" + std::to_string(i + 1);
        return names;
    }();
    for (std::size_t i = 0; i < kTrucks; ++i) schema.field(kSlotSetNames[i].c_str(), slotSets_[i]);
    FIELDS(TruckLooks, AssembledTruck, OriginalTrucks, PartEffect, FullScreenEffect);
    FIELDS(Base, nextButton, StatusSlider);
    FIELDS(sb, RackParent, GearParent, Smoke, Spring, BlackLayer, FullTrucks, lerpTime, soapCounter);
    HANDLERS(Home, LoadNextLevel, Shuffle, ClickNext1, startActivity233);
}

void AssemblyManager::onCreate() {
    Instance = this;
    TruckNumber = OriginalTrucks.storedIndex(story::TruckNumber.get());
    // `at` throws on an index outside the 18 sets, -1 included.
    ShaddedParts = slotSets_.at(TruckNumber);
    TruckLook = TruckLooks[TruckNumber];
    for (Ref<Object> look : TruckLooks) look->setShown(look == TruckLook);
    for (Ref<Object> truck : OriginalTrucks) truck->setShown(truck == OriginalTrucks[TruckNumber]);
}

void AssemblyManager::HighLightPart(int index) {
    // The last release would otherwise hide this slot too, and a right drop would be refused.
    stopRoutines("HideWait");
    hideOpenSlots();
    ShaddedParts[index]->show();
}

void AssemblyManager::HidePart() {
    start(HideWait(), "HideWait");
}

Routine AssemblyManager::HideWait() {
    // A part matches on a trigger step after its release, so its slot has to stay a little longer.
    // A match in this time tags the slot, and it is then spared.
    co_await seconds(0.3f);
    hideOpenSlots();
}

void AssemblyManager::hideOpenSlots() {
    for (Ref<Object> slot : ShaddedParts) {
        if (slot->tag() != kWelded) slot->hide();
    }
}

void AssemblyManager::PartMatch(Ref<Object> part, Ref<Object> slot) {
    // Takes the part out of play: with isStop set it no longer follows the finger, glides back or
    // matches again.
    part->get<BoxCollider>().disable();
    slot->get<Animation>().disable();
    part->get<ItemsDrag>().isStop = true;

    PartEffect->object().setPosition(slot->position());
    PartEffect->play();
    SoundManager::Instance->ToolDoneSound->play();

    // Tagged at once and not after the weld's wait, because the HideWait of this release is still
    // to come and would hide the slot.
    slot->setTag(kWelded);
    start(AssignSprite(part, slot));
    tween::moveTo(part, slot->position(), 0.5f, {.space = Space::World});
    tween::scaleTo(part, part->localScale() + ItemsDrag::kGrowth, 0.5f, {.ease = Ease::Linear});
}

Routine AssemblyManager::AssignSprite(Ref<Object> part, Ref<Object> slot) {
    // Slightly longer than the glide of 0.5 seconds, so the part has arrived when the slot's
    // picture takes its place.
    co_await realSeconds(0.51f);
    showInFullColour(slot);
    tween::punchScale(slot, {1, 1, 1}, 0.5f);
    setSparking(slot, true);
    part->destroy();
    // Started as a routine of its own, so its two seconds do not hold up the count below.
    start(HideWelding(slot));
    // With five slots, the first four welds end here and the fifth goes on to the finish.
    if (++PartCounter < ShaddedParts.size()) co_return;

    bringToLife();
    start(TruckWait());
}

Routine AssemblyManager::HideWelding(Ref<Object> slot) {
    co_await seconds(2);
    setSparking(slot, false);
}

void AssemblyManager::bringToLife() {
    SoundManager::Instance->spraySound->play();
    TruckLook->hide();
    for (Ref<Object> piece : AssembledTruck[TruckNumber]->children()) {
        piece->get<Breathing>().enable();
        // Every piece needs a first child for this test; only the wheels turn, while all pieces
        // breathe.
        if (piece->child(0)->tag() == kWheel) piece->get<Rotate>().enable();
    }
}

Routine AssemblyManager::TruckWait() {
    FullScreenEffect->play();
    co_await seconds(2);
    // The drive is set for ten seconds, but the puzzle is hidden and the next scene loaded after
    // two.
    tween::moveTo(AssembledTruck[TruckNumber]->parent(), {30, -1.45f, 0}, 10);
    co_await seconds(2);
    OriginalTrucks[TruckNumber]->hide();
    ClickNext1();
}

void AssemblyManager::ClickNext1() {
    // The step function runs first, so the story's values are written before the scene it names is
    // loaded.
    world().load(onApplePage() ? stepOnApplePage() : stepOnCornPage());
}

void AssemblyManager::LoadNextLevel() {
    world().load("Level" + std::to_string(LevelNumber.get()));
}

void AssemblyManager::Home() {
    world().load("selection");
}

// Makes twelve moves, sending the child at 0, 1, 2 or 3 in turn to a random place. The order
// shifts with each move, so one part may move twice and another not at all. The rack needs at
// least four children.
void AssemblyManager::Shuffle(Ref<Object> rack) {
    constexpr int kPasses = 3, kMovedEachPass = 4;
    for (int move = 0; move < kPasses * kMovedEachPass; ++move) {
        rack->child(move % kMovedEachPass)->setSiblingIndex(dice().whole(0, rack->childCount()));
    }
}

Routine AssemblyManager::BaseLower() {
    co_await seconds(2);
    tween::moveTo(Base, {0, -2, 0}, 2, {.space = Space::World});
    // A little longer than the descent, so the button appears once the base is down.
    co_await seconds(2.1f);
    nextButton->show();
}

Routine AssemblyManager::GearWait1() {
    co_await seconds(2);
}

Routine AssemblyManager::stopSound(Ref<AudioSource> audios) {
    // Repeats the stop so that a sound started again within these 0.3 seconds is silenced too.
    for (int round = 0; round < 3; ++round) {
        co_await seconds(0.1f);
        audios->stop();
        StatusSlider->setValue(0);
    }
}

}  // namespace tt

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

constexpr std::string_view kWelded = "AssembledPart";
constexpr std::string_view kWheel = "food";  // the tag of a wheel's first child

void showInFullColour(Ref<Object> picture) {
    if (auto* renderer = picture->find<SpriteRenderer>()) renderer->color = kWhite;
    for (Ref<Object> child : picture->children()) showInFullColour(child);
}

void setSparking(Ref<Object> slot, bool sparking) {
    for (Ref<Object> child : slot->children()) {
        if (child->find<ParticleSystem>()) child->setShown(sparking);
    }
}

// Each writes the story's next values and names the next scene.
const char* stepOnCornPage() {
    if (story::activityNumber.is(5)) {
        story::PetrolNumber.set(1);
        return "PetrolFilling";
    }
    if (story::activityNumber.is(3)) story::Turn.set(1);
    return "tractorWorking";
}

const char* stepOnApplePage() {
    debugLog(story::Turn.get());
    if (story::Turn.is(21)) {
        story::TruckNumber.set(4);
        story::Turn.set(22);
        return "WashingLevel";
    }
    if (story::Turn.is(19)) {
        story::activityNumber.set(story::kNeutral);
        story::Turn3.set(1);
        story::Turn.set(20);
    } else {
        story::Turn.set(story::kNeutral);
    }
    return "tractorWorking";
}

}  // namespace

void AssemblyManager::describe(Schema& schema) {
    // A field's name has to outlast the call.
    static const auto kSlotSetNames = [] {
        std::array<std::string, kTrucks> names;
        for (std::size_t i = 0; i < kTrucks; ++i) names[i] = "ShaddedParts" + std::to_string(i + 1);
        return names;
    }();
    for (std::size_t i = 0; i < kTrucks; ++i) schema.field(kSlotSetNames[i].c_str(), slotSets_[i]);
    FIELDS(TruckLooks, AssembledTruck, OriginalTrucks, PartEffect, FullScreenEffect);
    FIELDS(Base, nextButton, StatusSlider);
    HANDLERS(Home, LoadNextLevel, Shuffle, ClickNext1);
}

void AssemblyManager::onCreate() {
    Instance = this;
    TruckNumber = OriginalTrucks.storedIndex(story::TruckNumber.get());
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
    co_await seconds(0.3f);
    hideOpenSlots();
}

void AssemblyManager::hideOpenSlots() {
    for (Ref<Object> slot : ShaddedParts) {
        if (slot->tag() != kWelded) slot->hide();
    }
}

void AssemblyManager::PartMatch(Ref<Object> part, Ref<Object> slot) {
    part->get<BoxCollider>().disable();
    slot->get<Animation>().disable();
    part->get<ItemsDrag>().isStop = true;

    PartEffect->object().setPosition(slot->position());
    PartEffect->play();
    SoundManager::Instance->ToolDoneSound->play();

    slot->setTag(kWelded);
    start(AssignSprite(part, slot));
    tween::moveTo(part, slot->position(), 0.5f, {.space = Space::World});
    tween::scaleTo(part, part->localScale() + ItemsDrag::kGrowth, 0.5f, {.ease = Ease::Linear});
}

Routine AssemblyManager::AssignSprite(Ref<Object> part, Ref<Object> slot) {
    co_await realSeconds(0.51f);
    showInFullColour(slot);
    tween::punchScale(slot, {1, 1, 1}, 0.5f);
    setSparking(slot, true);
    part->destroy();
    start(HideWelding(slot));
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
        if (piece->child(0)->tag() == kWheel) piece->get<Rotate>().enable();
    }
}

Routine AssemblyManager::TruckWait() {
    FullScreenEffect->play();
    co_await seconds(2);
    tween::moveTo(AssembledTruck[TruckNumber]->parent(), {30, -1.45f, 0}, 10);
    co_await seconds(2);
    OriginalTrucks[TruckNumber]->hide();
    ClickNext1();
}

void AssemblyManager::ClickNext1() {
    world().load(story::onApplePage() ? stepOnApplePage() : stepOnCornPage());
}

void AssemblyManager::LoadNextLevel() {
    world().load("Level" + std::to_string(story::LevelNumber.get()));
}

void AssemblyManager::Home() {
    world().load("selection");
}

void AssemblyManager::Shuffle(Ref<Object> rack) {
    constexpr int kPasses = 3, kMovedEachPass = 4;
    for (int move = 0; move < kPasses * kMovedEachPass; ++move) {
        rack->child(move % kMovedEachPass)->setSiblingIndex(dice().whole(0, rack->childCount()));
    }
}

Routine AssemblyManager::BaseLower() {
    co_await seconds(2);
    tween::moveTo(Base, {0, -2, 0}, 2, {.space = Space::World});
    co_await seconds(2.1f);
    nextButton->show();
}

Routine AssemblyManager::stopSound(Ref<AudioSource> audios) {
    for (int round = 0; round < 3; ++round) {
        co_await seconds(0.1f);
        audios->stop();
        StatusSlider->setValue(0);
    }
}

}  // namespace tt

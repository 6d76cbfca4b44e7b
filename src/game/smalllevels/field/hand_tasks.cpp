/*
 * Runs the tasks done by hand: crushing cobs, digging holes and planting flowers, along with the
 * growing crop. Contacts and button calls advance a bar or a hole's alpha, and each finished piece
 * raises the shared counter. Crushing ends by resetting that counter, digging passes on to
 * planting through flowerWorking, and planting and growing end by loading another scene.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {
namespace {

constexpr int kCobCount = 3;
constexpr int kCobAtRest = 0, kCobAtWork = 1;  // children of a cob
constexpr float kCrushStep = 0.002f;           // of the bar, a frame
constexpr float kCrushed = 0.95f;

constexpr int kSpotCount = 12;
constexpr int kSpotMarker = 0;      // child of a spot
constexpr int kSpadeClods = 0;      // child of the spade
constexpr float kDigStep = 0.009f;  // of the hole's alpha, a physics step
constexpr float kDug = 0.8f;

}  // namespace

void LevelsManagers::celebrate() {
    FullscreenEffect->play();
    sounds::Instance->CompletionSound->play();
}

// Crops start 0.3 seconds apart but take a second each, so their growth overlaps. With ten, the
// last starts at 2.7 seconds and the load comes at 3.7, just as it reaches full size.
Routine LevelsManagers::GrowCrop() {
    for (Ref<Object> crop : Others[kCrops]->children()) {
        tween::scaleTo(crop, Vec3(1), 1);
        co_await seconds(0.3f);
    }
    celebrate();
    co_await seconds(0.7f);
    story::TruckNumber.set(story::vehicle::kHarvester);
    world().load("TruckAssembling");
}

void LevelsManagers::CrushOn() {
    sounds::Instance->RollerSound->play();
    setCrushing(true);
}

void LevelsManagers::CrushOff() {
    sounds::Instance->RollerSound->stop();
    setCrushing(false);
}

// This acts on the cob at counter, so a cob must be switched off before the counter moves on.
void LevelsManagers::setCrushing(bool crushing) {
    isCrush = crushing;
    const Ref<Object> cob = corns[counter];
    cob->child(kCobAtRest)->setShown(!crushing);
    cob->child(kCobAtWork)->setShown(crushing);
    cob->get<RotateHelper>().setEnabled(crushing);
}

// From empty, the bar needs about 475 frames to reach 0.95. CrushOff alone does not reset it, so a
// cob released halfway continues from there.
void LevelsManagers::crushStep() {
    if (!isCrush) return;
    statusSlider->object().show();
    statusSlider->setValue(statusSlider->value() + kCrushStep);
    if (statusSlider->value() < kCrushed) return;
    statusSlider->object().hide();
    AfterCrush();
}

void LevelsManagers::AfterCrush() {
    // This comes before the increment below, to put the finished cob back at rest. It also clears
    // isCrush, so the next cob needs a new CrushOn.
    CrushOff();
    statusSlider->setValue(0);
    tween::moveTo(corns[counter], {10, 0, 0}, 0.5f);
    celebrate();
    // After the third cob this index is 3, so corns needs a fourth entry to slide in.
    tween::moveTo(corns[++counter], {0, 0.052f, 0}, 0.5f);
    if (counter < kCobCount) return;

    counter = 0;
    Others[kCrusherControls]->hide();
    Manager::Instance->counter = 0;
}

void LevelsManagers::holeCollider(Ref<Object> obj, Ref<Object> collision) {
    collision->child(kSpotMarker)->hide();
    obj->child(kSpadeClods)->get<ParticleSystem>().play();
    sounds::playIfSilent(&sounds::RubSound);
    SpriteRenderer& hole = collision->get<SpriteRenderer>();
    // A hole that starts at alpha 0 needs 89 contact steps to pass 0.8.
    hole.setAlpha(hole.alpha() + kDigStep);
    if (hole.alpha() >= kDug) finishHole(collision);
}

void LevelsManagers::finishHole(Ref<Object> spot) {
    ApplyEffect->object().setPosition(spot->position());
    ApplyEffect->play();
    // Without its collider the spot gets no more contacts, so each hole is counted once.
    spot->get<BoxCollider>().disable();
    spot->get<SpriteRenderer>().color = kWhite;
    spot->child(kSpotMarker)->setPosition({-100, -100, 0});
    if (++counter != kSpotCount) return;

    celebrate();
    lockItem(Others[kSpade]);
    tween::moveTo(Others[kSpade], {0, -46, 0}, 1);
    start(flowerWorking());
}

Routine LevelsManagers::flowerWorking() {
    co_await seconds(2);
    Others[kSpade]->hide();
    // finishHole switched these colliders off; planting needs them again, and the counter starts
    // over for the flowers.
    for (Ref<Object> spot : Others[kSpots]->children()) spot->get<BoxCollider>().enable();
    counter = 0;
    offerSeedling();
}

void LevelsManagers::offerSeedling() {
    tween::moveTo(Others[kSeedlings]->child(0), Vec3(0), 1);
}

void LevelsManagers::flowerTouch(Ref<Object> obj, Ref<Object> collision) {
    lockItem(obj);
    tween::stop(obj);  // a quick hand can plant it while it is still being offered
    collision->get<BoxCollider>().disable();
    // Reparenting takes the seedling out of the seedlings' children, so child 0 is the next one
    // when offerSeedling runs below.
    obj->setParent(collision);
    obj->setLocalPosition({0, 0.24f, 0});
    obj->setLocalScale(Vec3(1));
    offerSeedling();
    if (++counter < kSpotCount) return;

    celebrate();
    start(flowerWorking2());
}

Routine LevelsManagers::flowerWorking2() {
    co_await seconds(2);
    story::PetrolNumber.set(1);
    story::Turn.set(story::turn::kSecondPetrol);
    world().load("PetrolFilling");
}

}  // namespace tt

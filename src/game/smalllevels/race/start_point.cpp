/*
 * Prepares a race from two stored numbers: the level number chooses the scenery, the truck number
 * the truck, its track, its coins and a picture. The start point publishes itself in Instance,
 * which the pick-ups use for their sounds, then shows the rivals, dresses the level and creates
 * the player's truck. The camera looks for its target by tag at the end of the frame, and from
 * then on follows it.
 */
#include "game/smalllevels/race/start_point.h"

#include "engine/core/dice.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/common/story.h"
#include "game/shell/vendel_ad_script.h"

namespace tt {
namespace {

constexpr int kRivalPicks = 5;
constexpr int kOrdersInATruck = 50;  // each truck is a layer of its own, so that their parts never mingle
constexpr int kSnowLevel = 2, kLeafLevel = 3, kNightLevel = 5;

// Hides the whole list first, so it does not matter which objects were showing before.
void showOnly(const Objects& objects, int storedNumber) {
    for (Ref<Object> object : objects) object->hide();
    objects.stored(storedNumber)->show();
}

}  // namespace

void StartPoint::describe(Schema& schema) {
    FIELDS(cars, bg, bgImages, bgHills, NightView, cap, Mats, path, PathMats, Leafe, snow, EnemyTrucks);
    FIELDS(CoinsSound, FuilSound);
}

void StartPoint::onStart() {
    if (VendelAdScript::Instance) VendelAdScript::Instance->ShowInterstitialAd();
    Instance = this;
    pickRivals();
    dress(story::LevelNumber.get());
    world().create(cars.stored(story::TruckNumber.get()), object().position(), object().rotation());
}

// The same truck may be picked again. All stay behind the player's, whose order is 0.
void StartPoint::pickRivals() {
    for (int pick = 0; pick < kRivalPicks; ++pick) {
        Object& rival = *EnemyTrucks[dice().whole(0, EnemyTrucks.size())];
        rival.show();
        // Picks 0 to 4 get the orders -250, -200, -150, -100 and -50. A truck picked twice keeps
        // the later one, and fewer than five rivals show.
        rival.order = (pick - kRivalPicks) * kOrdersInATruck;
    }
}

void StartPoint::dress(int level) {
    if (level == kSnowLevel) snow->show();
    if (level == kLeafLevel) Leafe->show();
    NightView->setShown(level == kNightLevel);

    // Night has no land of its own here: it takes the pictures of level 0, with NightView shown as
    // well.
    const int land = level == kNightLevel ? 0 : level;
    bg->sprite = bgImages.stored(land);
    showOnly(bgHills, land);
    cap->sprite = Mats.stored(land);
    path->sprite = PathMats.stored(land);
}

void Controller::describe(Schema& schema) {
    FIELDS(Tracks, bgs, bg, CoinsSpawner);
}

void Controller::onCreate() {
    const int truck = story::TruckNumber.get();
    showOnly(Tracks, truck);
    showOnly(CoinsSpawner, truck);
    bg->sprite = bgs.stored(truck);
}

void SmoothFollow2D::describe(Schema& schema) {
    FIELDS(targetTag, position);
}

Routine SmoothFollow2D::findTarget() {
    co_await endOfFrame();
    target = world().tagged(targetTag);
}

void SmoothFollow2D::onFrame() {
    if (!target) return;
    // Stage pixels count down from the top, so a share of 0.25 from the bottom becomes 0.75 of the
    // height. The camera then moves by the gap between the world point now at that spot and the
    // truck; the 0 keeps its depth.
    const Vec2 heldAt = object().get<Camera>().stageToWorld(Vec2(position.x, 1 - position.y) * kStageSize);
    object().setPosition(object().position() + Vec3(Vec2(target->position()) - heldAt, 0));
}

}  // namespace tt

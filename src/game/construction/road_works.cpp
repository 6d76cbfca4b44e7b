#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/construction/manager.h"

// A road is dug, cleared, poured, rolled and painted, each by its own vehicle. "Level10" does all five;
// "Level7" does the last three.
namespace tt {
namespace {

// A stage ends after `count` spots, and its entry of WorkingTrucks gives way to the next.
struct Stage {
    int truck, count;
};

constexpr Stage kDigging{0, 24}, kClearing{1, 30};
constexpr int kSpentRoller = 4;                   // WorkingTrucks of "Level7"
constexpr int kPour = 0;                          // child of the chute
constexpr int kStones = 1;                        // child of the scoop
constexpr int kRollerAreas = 1, kPaintSpots = 2;  // RoadLayers

void fillSpot(Ref<Object> spot) {
    spot->get<BoxCollider>().disable();
    spot->get<SpriteMask>().enable();
}

}  // namespace

bool Manager::countTowards(int count, int truck) {
    if (++counter < count) return false;
    counter = 0;
    celebrateAt(CurrentTruck);
    changeTruck(truck, truck + 1);
    return true;
}

void Manager::DigCollider(Ref<Object> collision) {
    parkAt(collision, {-4, 0, 0});
}

void Manager::Dig() {
    swingArm();
    start(DigWait());
}

Routine Manager::DigWait() {
    co_await seconds(2);
    temp->get<SpriteMask>().disable();

    co_await seconds(2);
    ButtonOn();
    if (countTowards(kDigging.count, kDigging.truck)) StoneLayers->show();
}

void Manager::StoneCollider(Ref<Object> obj, Ref<Object> collision) {
    tween::rotateTo(obj, {0, 0, 20}, 1);
    start(rotateWait(obj));
    collision->hide();
    if (countTowards(kClearing.count, kClearing.truck)) CementLayer333->show();
}

Routine Manager::rotateWait(Ref<Object> obj) {
    return useTool(obj, kStones);
}

Routine Manager::cementWait(Ref<Object> obj) {
    return useTool(obj, kPour);
}

// Spots come several a second. Only the latest puts the tool to rest, or its load would flicker.
Routine Manager::useTool(Ref<Object> tool, int load) {
    const int use = ++toolUses_;
    tool->child(load)->show();
    co_await seconds(2);
    if (use != toolUses_) co_return;
    tween::rotateTo(tool, Vec3(0), 1);
    tool->child(load)->hide();
}

void Manager::CementCollider(Ref<Object> obj, Ref<Object> collision) {
    completeBar();
    fillSpot(collision);
    tween::scaleTo(collision, {2.47f, 3, 0}, 3);
    start(cementWait(obj));

    const bool isShort = inScene("Level7");
    const Stage stage = isShort ? Stage{3, 17} : Stage{2, 36};
    if (countTowards(stage.count, stage.truck)) (isShort ? RoadLayers[kRollerAreas] : RollerLayer)->show();
}

void Manager::RollerCollider(Ref<Object>, Ref<Object> collision) {
    if ((collision->get<SpriteRenderer>().color.a += 0.0012f) < 0.95f) return;
    debugLog("done");
    collision->get<BoxCollider>().disable();

    const bool isShort = inScene("Level7");
    const Stage stage = isShort ? Stage{4, 2} : Stage{3, 4};
    if (countTowards(stage.count, stage.truck)) (isShort ? RoadLayers[kPaintSpots] : PaintLayers)->show();
}

void Manager::PaintCollider(Ref<Object>, Ref<Object> collision) {
    fillSpot(collision);
    debugLog(++counter);
    if (counter < (inScene("Level7") ? 60 : 98)) return;

    counter = 0;
    celebrateAt(CurrentTruck);
    isFollow = false;
    if (inScene("Level7")) {
        WorkingTrucks[kSpentRoller]->hide();
        return WireWorking();
    }
    ButtonOff();
    decoration->show();
    mainCamera().object().setPosition({18.33f, 0, -10});
}

}  // namespace tt

#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

// "Level7" goes one of two ways: from the stones to the fittings, or from the cement to the road and wires.
namespace tt {
namespace {

constexpr int kExcavator = 0;  // WorkingTrucks
constexpr int kPieces = 1;     // child of a stone
constexpr int kStones = 2;
constexpr Vec2 kPlotView{11.52f, 0};

// The excavator may have left the scene by now.
void settleDrill() {
    if (const Ref<Object> drill = world().named("pickerTool")) drill->setLocalScale(Vec3(1));
}

}  // namespace

void Manager::Level7Start() {
    ButtonOn();
    CurrentTruck = WorkingTrucks[kExcavator];
    CurrentTruck->show();
}

void Manager::HitStone2(Ref<Object> collision) {
    parkAt(collision, {-3.2f, 2, 0});
}

void Manager::CatchStone2() {
    Arm->get<Animation>().play();
    start(CatchStoneWait2());
    sounds::play(&sounds::DrillSound);
}

Routine Manager::CatchStoneWait2() {
    co_await seconds(1.3f);
    for (Ref<Object> piece : temp->child(kPieces)->children()) {
        piece->show();
        co_await seconds(0.3f);
    }

    co_await seconds(3);
    settleDrill();
    ButtonOn();
    world().named("ExcavatorBody")->get<BoxCollider>().enable();
    if (++counter >= kStones) {
        counter = 0;
        isFollow = false;
        bringNextParts({11.44f, 2.51f});
        tween::moveTo(CurrentTruck, CurrentTruck->position() + Vec3(15, 0, 0), 10);
        moveCamera(kPlotView, 2);
        ButtonOff();
    }

    co_await seconds(2);
    settleDrill();
}

void Manager::ShowPlasWorking() {
    world().load("Drill2");
}

void Manager::StartCementWorking3() {
    parkAtHopper({0.68f, -1.61f}, {-0.36f, 1.11f});
}

void Manager::AfterCement() {
    moveCamera(kPlotView, 2);
    bringBag(Bag4, {8.93f, -3}, 2);
}

}  // namespace tt

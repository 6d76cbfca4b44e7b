#include "engine/motion/tween.h"
#include "game/common/car_controller.h"
#include "game/construction/manager.h"

// The opening of "Level8": the backhoe brings the bricks. Fitting, bags and rubs do the rest.
namespace tt {
namespace {

constexpr int kBackhoe = 0;             // WorkingTrucks
constexpr int kTipping = 1, kLoad = 2;  // children of its loader

}  // namespace

void Manager::Level8Start() {
    CurrentTruck = WorkingTrucks[kBackhoe];
    CurrentTruck->show();
    ButtonOn();
}

void Manager::DigCollider33(Ref<Object> obj, Ref<Object> collision) {
    parkAt(collision, {1, 0, 0});
    temp = obj;
}

void Manager::CatchStone5() {
    tween::rotateTo(temp, {0, 0, 25}, 1);
    start(CatchStoneWait5());
}

Routine Manager::CatchStoneWait5() {
    co_await seconds(1);
    temp->child(kTipping)->show();
    tween::scaleTo(temp->child(kLoad), Vec3(0), 2);
    for (Ref<Object> bricks : OriginalItems) tween::scaleTo(bricks, Vec3(1), 5);

    co_await seconds(3);
    celebrateAt(CurrentTruck);
    isFollow = false;
    WorkingTrucks[kBackhoe]->get<CarController>().AutoMove(true, 0.03f, 20);
    bricksIndication->show();
    moveCamera({0.87f, 0}, 2);

    co_await seconds(10);
    WorkingTrucks[kBackhoe]->hide();
}

}  // namespace tt

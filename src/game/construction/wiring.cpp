/*
 * Shows a wire panel, waits for its wire to be applied, then slides that panel away and brings the
 * next. WireWorking starts the run, and counter holds the number of wires done.
 */
#include "engine/motion/tween.h"
#include "game/common/draggable.h"
#include "game/construction/manager.h"

// The end of "Level7": three panels in turn, each with a wire to connect.
namespace tt {

void Manager::WireWorking() {
    moveCamera({0, 0}, 2);
    wireWoring->show();
    celebrate();
    start(WireWait());
}

Routine Manager::WireWait() {
    co_await seconds(2);
    WirePop->show();
    tween::moveTo(WirePop, Vec3(0), 1);
    counter = 0;
}

void Manager::applyWire(Ref<Object> obj, Ref<Object>) {
    lockItem(obj);
    tween::moveTo(obj, {0.66f, 0.87f, 0}, 1);
    start(FixedWait());
}

Routine Manager::FixedWait() {
    co_await seconds(2);
    ++counter;
    celebrate();

    if (counter > 3) co_return;
    // After the first wire counter is 1: panels[0] leaves and panels[1] enters. At 3, panels[2]
    // leaves and Final follows.
    const Ref<Object> panels[] = {WirePop, WirePop2, WirePop3};
    tween::moveTo(panels[counter - 1], WirePop->position() + Vec3(0, -20, 0), 1);
    if (counter < 3) {
        panels[counter]->show();
        tween::moveTo(panels[counter], Vec3(0), 1);
        co_return;
    }

    Final->show();
    co_await seconds(3);
    LevelUp->show();
}

}  // namespace tt

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/story.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

using namespace story;

void leaveFirstDigOnCornPage() {
    if (!Turn3.is(0)) {
        TruckNumber.set(0);
        return world().load("WashingLevel");
    }
    activityNumber.set(kNeutral);
    Turn.set(20);
    Turn3.set(1);
    world().load("tractorWorking");
}

void leaveSecondDig() {
    const int turn = Turn.get();
    if (turn == 27) {
        TruckNumber.set(5);
        Turn.set(28);
        world().load("WashingLevel");
    } else if (turn >= 5 && turn <= 7) {
        activityNumber.set(turn == 5 ? 4 : 5);
        Turn.set(turn + 1);
        world().load("tractorWorking");
    }
}

}  // namespace

Routine Manager::truckWait() {
    co_await seconds(2);
    co_await seconds(0.5f);
    debugLog(Turn.get());
    if (Turn.is(23)) {
        Turn.set(24);
    } else {
        if (Turn2.is(kCornPage)) Turn.set(0);
        activityNumber.set(3);
    }
    world().load("tractorWorking");
}

Routine Manager::ScreenWait() {
    if (!inScene("mudWorking")) {
        debugLog(Turn.get());
        if (!inScene("mudWorking2")) co_return;
        debugLog(Turn.get());
        co_await seconds(1);
        leaveSecondDig();
        co_return;
    }

    if (onApplePage()) {
        WorkingTrucks[0]->setPosition({-100, -200, 0});
        holeDust[0]->show();
        co_await seconds(1);
        holeDust[1]->hide();
        co_await seconds(10);
        FullScreenEffect->play();
        co_await seconds(0.5f);
        Turn.set(19);
        TruckNumber.set(1);
        world().load("TruckAssembling");
    } else {
        co_await seconds(1);
        leaveFirstDigOnCornPage();
    }
    debugLog(Turn.get());
}

void Manager::DirectLoad3() {
    burstAt(CurrentTruck);
    if (onApplePage()) Turn.set(27);
    activityNumber.set(4);
    world().load("mudWorking2");
}

}  // namespace tt

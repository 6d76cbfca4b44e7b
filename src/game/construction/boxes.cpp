/*
 * Counts boxes into place on two occasions: filling a row of 24, and then loading a tractor's
 * trailer, after which the next scene opens. Both use the shared `counter` as the index of the
 * child to show.
 */
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/common/draggable.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kBox = 0, kMarketTractor = 1;  // in holeDust
constexpr int kFullBox = 24;
constexpr int kFullTrailer = 4;  // the tractor's children 1 to 4 are its boxes

}  // namespace

void Manager::BinTouch3(Ref<Object> obj, Ref<Object> collision) {
    tween::punchScale(collision, {1, 0.5f, 1}, 0.5f);
    lockItem(obj);
    obj->hide();
    // Counts first and shows second, so the boxes are children 1 to 24 and child 0 is left alone.
    collision->child(++counter)->show();
    if (counter < kFullBox) return;

    ButtonOff();
    holeDust[kMarketTractor]->show();
    tween::moveTo(holeDust[kMarketTractor], {6.11f, -2.2f, 0}, 0.5f);
    holeDust[kBox]->get<HeartBeatAnimationEffect>().enable();
    // Only the last box frees the full one to be dragged to the tractor.
    holeDust[kBox]->get<Draggable>().isStop = false;
}

// On the apple page a single drop shows all four boxes and leaves the counter alone. Otherwise
// each drop shows one, and the fourth goes on to the ending, so the counter must be 0 before the
// first.
void Manager::applyBox(Ref<Object> obj, Ref<Object> collision) {
    obj->hide();
    if (story::onApplePage()) {
        for (int box = 1; box <= kFullTrailer; ++box) collision->child(box)->show();
    } else {
        collision->child(++counter)->show();
        if (counter < kFullTrailer) return;
        sounds::Instance->CompletionSound->play();
    }
    FullScreenEffect->play();
    start(boxWait());
}

Routine Manager::boxWait() {
    co_await seconds(2);
    world().load("DumpTruck3");
}

}  // namespace tt

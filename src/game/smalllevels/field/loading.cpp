/*
 * Handles the loading that comes before sowing and before crushing. BinItemTouch2 tips an item
 * over the bin, and w10 throws it aside two seconds later and counts it. The fourth item either
 * switches the crusher on or sends the delivery truck away and brings in the seeder. Both tasks
 * share Manager's counter, and the turn key tells them apart.
 */
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/draggable.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"
#include "game/construction/manager.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {
namespace {

constexpr int kFullLoad = 4;
constexpr int kPouring = 0;        // child of an item
constexpr int kDeliveryTruck = 0;  // entry of WorkingTrucks
constexpr int kCrusherButtonParts = 5;

// Otherwise it is the seeder that is being loaded.
bool loadsCrusher() {
    return story::Turn.is(story::turn::kCrushing);
}

Ref<Object> prop(LevelsManagers::Prop entry) {
    return LevelsManagers::Instance->Others[entry];
}

// The basket needs its collider to be usable, and its heartbeat points it out to the child.
void offerBasket(int number) {
    const Ref<Object> basket = prop(LevelsManagers::kBaskets)->child(number);
    basket->get<BoxCollider>().enable();
    basket->get<HeartBeatAnimationEffect>().enable();
}

// The button's own sprite is switched off and its five child parts are shown in its place.
void switchCrusherOn() {
    prop(LevelsManagers::kHopperLoad)->hide();
    const Ref<Object> button = prop(LevelsManagers::kCrusherButton);
    button->get<HeartBeatAnimationEffect>().enable();
    button->get<SpriteRenderer>().disable();
    for (int part = 0; part < kCrusherButtonParts; ++part) button->child(part)->show();
    prop(LevelsManagers::kMarketTractor)->show();
    tween::moveTo(prop(LevelsManagers::kMarketTractor), {6.11f, 0, 0}, 1);
}

}  // namespace

void Manager::BinItemTouch2(Ref<Object> obj, Ref<Object> collision) {
    sounds::Instance->pouringsound->play();
    tween::punchRotation(CurrentTruck, {2, 2, 3}, 0.5f);
    // The item is locked before it moves, so the child cannot drag it while it pours.
    lockItem(obj);
    if (loadsCrusher()) prop(LevelsManagers::kHopperLoad)->show();
    const Vec3 landing = loadsCrusher() ? Vec3(-3, 6, 0) : Vec3(-15, 0.5f, 0);
    tween::moveTo(obj, collision->position() + landing, 0.5f, {.ease = Ease::OutBounce});
    tween::rotateTo(obj, {0, 0, 45}, 0.5f);
    obj->child(kPouring)->show();
    start(w10(obj, collision));
}

Routine Manager::w10(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(2);
    tween::moveTo(obj, collision->position() + Vec3(-150, 1, 0), 0.5f, {.ease = Ease::OutBounce});
    // The increment sits inside the log call, so removing the log would stop the counting.
    debugLog(++counter);
    // After the first basket the counter is 1, which offers the basket at index 1. The last offer
    // is index 3, so basket 0 has to be usable from the start.
    if (counter < kFullLoad && loadsCrusher()) offerBasket(counter);
    // In any other scene the routine ends here, before it touches LevelsManagers.
    if (counter < kFullLoad || !inScene("tractorWorking")) co_return;

    FullScreenEffect->play();
    sounds::Instance->CompletionSound->play();
    if (loadsCrusher()) {
        switchCrusherOn();
        // The counter returns to zero once the crusher is full, ready for another count.
        counter = 0;
        co_return;
    }

    const Ref<Object> truck = WorkingTrucks[kDeliveryTruck];
    tween::moveTo(truck, {70, 0, 0}, 1);
    // This is the same starting place that bringInTractor gives the other tractors of these
    // drives.
    tween::moveTo(LevelsManagers::Instance->CurrrentTractor, {-4.52f, -1.1f, 0}, 1);
    co_await seconds(1);
    // The first move is ended before a second one starts on the same truck. The pedal comes now,
    // as the tractor's one-second move is over.
    tween::stop(truck);
    tween::moveTo(truck, {100, 0, 0}, 1);
    LevelsManagers::Instance->Paddle->show();
    co_await seconds(2);
    truck->hide();
}

}  // namespace tt

/*
 * Drops a touched item into the dump truck. BinItemTouch starts the move and w9 finishes it a
 * second later, copying the item's picture to the slot that counter points at. In the "DumpTruck"
 * scene the fourth item also sends the truck off through DirectLoad2.
 */
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/draggable.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kLoadSlots = 0;  // child of DumpTruck
constexpr int kFullLoad = 4;

}  // namespace

void Manager::BinItemTouch(Ref<Object> obj, Ref<Object> collision) {
    tween::punchRotation(CurrentTruck, {2, 2, 3}, 0.5f);
    lockItem(obj);
    tween::moveTo(obj, collision->position() + Vec3(-4, 3, 0), 0.5f, {.ease = Ease::OutBounce});
    start(w9(obj, collision));
}

Routine Manager::w9(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(0.5f);
    tween::moveTo(obj, collision->position() + Vec3(-4, 1, 0), 0.5f, {.ease = Ease::OutBounce});
    // The 0.7 s delay outlasts the 0.5 s wait below, so the sprite can still be read for the slot.
    obj->destroy(0.7f);

    co_await seconds(0.5f);
    if (const Ref<Object> slots = DumpTruck->child(kLoadSlots); slots->childCount() > 0) {
        slots->child(counter)->get<SpriteRenderer>().sprite = obj->get<SpriteRenderer>().sprite;
        slots->child(counter)->show();
    }
    if (++counter >= kFullLoad && inScene("DumpTruck")) DirectLoad2();
}

void Manager::DirectLoad2() {
    CurrentTruck->get<CarController>().AutoMove(true, 0.03f, 20);
    celebrateAt(CurrentTruck);
    start(truckWait());
}

}  // namespace tt

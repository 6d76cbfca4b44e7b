/*
 * Has a dump truck pour onto a patch and a roller flatten it, seven times over. RollerHit brings
 * both vehicles up, RollerWait times the pour and passes the contact from the roller's body to its
 * drum, and ApplyRoller fades the patch until flatten reports it gone, when the body takes over
 * again. The colliders hold the state: body and drum are switched against each other, and the
 * patch's is off during the pour.
 */
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/common/car_controller.h"
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kHeap = 0, kArrow = 1;  // children of a patch
constexpr int kBed = 2, kPour = 5;    // and of the dump truck
constexpr int kPatches = 7;
constexpr float kFadeStep = 0.002f, kGone = 0.01f;

void setTipping(Ref<Object> truck, bool tipping) {
    truck->child(kBed)->get<Animator>().setEnabled(tipping);
    truck->child(kPour)->setShown(tipping);
}

// The body finds the next patch and the drum rolls it; only one of them reports at a time.
void setRolling(Ref<Object> body, bool rolling) {
    body->get<BoxCollider>().setEnabled(!rolling);
    body->child(0)->get<BoxCollider>().setEnabled(rolling);
}

}  // namespace

void Manager::RollerHit(Ref<Object> obj, Ref<Object> collision) {
    ButtonOff();
    collision->get<BoxCollider>().disable();
    tween::moveTo(CurrentTruck, collision->position() + Vec3(-5, 1.2f, 0), 2);
    DumpTruck->setPosition(collision->position() + Vec3(10, 0, 0));
    tween::moveTo(DumpTruck, collision->position() + Vec3(3.1f, 1.7f, 0), 2);
    temp = collision;
    roller->get<Animator>().disable();
    start(RollerWait(obj, collision));
}

Routine Manager::RollerWait(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(2);
    setTipping(DumpTruck, true);
    collision->child(kHeap)->get<ScaleHelper2>().enable();
    co_await seconds(4);

    collision->child(kArrow)->show();
    setTipping(DumpTruck, false);
    DumpTruck->get<CarController>().AutoMove(true, 0.04f, 10);
    ButtonOn();
    // The body has to be off before the patch's collider comes back, or it could report the same
    // patch again.
    setRolling(obj, true);
    collision->get<BoxCollider>().enable();
}

bool Manager::flatten(Ref<Object> patch, int heap) {
    // Patch and heap fade together, but the patch alone decides the end: from alpha 1 it takes
    // about 495 steps to reach 0.01.
    for (Ref<Object> layer : {patch, patch->child(heap)}) layer->get<SpriteRenderer>().color.a -= kFadeStep;
    if (patch->get<SpriteRenderer>().alpha() > kGone) return false;
    celebrateAt(patch);
    patch->hide();
    return true;
}

void Manager::ApplyRoller(Ref<Object> obj, Ref<Object> collision) {
    collision->child(kArrow)->hide();
    if (!flatten(collision, kHeap)) return;
    // obj is the drum here; its parent is the body that setRolling expects.
    setRolling(obj->parent(), false);
    if (++counter < kPatches) return;
    counter = 0;
    LevelUp->show();
}

}  // namespace tt

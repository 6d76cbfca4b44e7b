/*
 * Fits dragged parts into their slots and decides what follows. ApplyItem closes the slot, then a
 * short coroutine calls fit, which hides the part, recolours the slot and raises counter; in
 * "Drill2" this happens without the wait. The scene's own method then compares counter with its
 * target and brings the next group or ends the stage. Since fit has already raised counter,
 * OriginalItems[counter] is the group after the one just placed.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

namespace tt {

void Manager::ApplyItem(Ref<Object> obj, Ref<Object> collision) {
    closeSlot(obj, collision);
    burstAt(collision);
    if (inScene("Drill2")) return fitAtDrillSite(obj, collision);

    // In "Level10" and "Level6" the part itself is locked; elsewhere it is the parent, which
    // ItemWait hides later.
    const bool hasHolder = !inScene("Level10", "Level6");
    lockItem(hasHolder ? obj->parent() : obj);
    start(hasHolder ? ItemWait(obj, collision) : ItemWait2(obj, collision));
}

void Manager::closeSlot(Ref<Object> part, Ref<Object> slot) {
    sounds::play(&sounds::HouseHitSound);
    // The new tag takes the slot out of its contact rows and both colliders go off, so a part
    // cannot be counted twice.
    slot->setTag("food");
    part->get<BoxCollider>().disable();
    slot->get<BoxCollider>().disable();
}

void Manager::fit(Ref<Object> part, Ref<Object> slot) {
    part->hide();
    slot->get<SpriteRenderer>().color = {};
    ++counter;
}

void Manager::bringNextParts(Vec2 to) {
    tween::moveTo(OriginalItems[counter], {to, 0}, 1);
}

void Manager::finishSet() {
    FullScreenEffect->play();
    sounds::Instance->HitSound->play();
}

void Manager::fitAtDrillSite(Ref<Object> part, Ref<Object> slot) {
    fit(part, slot);
    part->parent()->hide();
    bringNextParts({12, 1});
    if (counter != 4) return;
    finishSet();
    start(SteelWait22());
}

Routine Manager::SteelWait22() {
    for (Ref<Object> group : OriginalItems) group->hide();
    co_await seconds(1);
    world().load("WashingLevel");
}

Routine Manager::ItemWait2(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(0.1f);
    fit(obj, collision);
    // Five parts finish "Level6", and three finish "Level10".
    if (counter != (inScene("Level6") ? 5 : 3)) co_return;
    celebrateAt(mainCamera().object());
    LevelUp->show();
}

Routine Manager::ItemWait(Ref<Object> obj, Ref<Object> collision) {
    co_await seconds(0.1f);
    fit(obj, collision);
    obj->parent()->hide();
    if (inScene("Level8")) {
        afterBrick();
    } else if (inScene("Level7")) {
        afterSteel();
    } else {
        afterStoreyPart();
    }
}

void Manager::afterBrick() {
    bricksIndication->hide();
    // Before isThird no new group is brought in and the stage ends at 8; afterwards a group
    // follows each brick until counter is 14.
    if (!isThird) {
        if (counter != 8) return;
        finishSet();
        start(SteelWait2());
    } else if (counter == 14) {
        finishSet();
        bringRubTool(paint, paintLayer, {-1.67f, -1.91f});
    } else {
        bringNextParts({-0.84f, 1.29f});
    }
}

Routine Manager::SteelWait2() {
    co_await seconds(2);
    Bowl->show();
    bringBag(CementBag, {-2.38f, -2.97f});
    isFollow = false;
}

void Manager::afterSteel() {
    if (counter != (isFifth ? 6 : 2)) {
        // With isFifth set, counter 3 sends its group to x 8.77, while 4 and 5 send theirs to
        // 12.5.
        return bringNextParts(isFifth ? Vec2(counter >= 4 ? 12.5f : 8.77f, 1.66f) : Vec2(11.44f, 2.53f));
    }
    finishSet();
    isFifth ? ShowPlasWorking() : start(SteelWait());
}

Routine Manager::SteelWait() {
    co_await seconds(2);
    changeTruck(0, 1);
    BagWait5();
}

void Manager::afterStoreyPart() {
    // The third part moves Building and still brings the next group; the sixth moves it up and
    // ends the set.
    if (counter == 3) tween::moveTo(Building, {4.41f, -2.6f, 0}, 1);
    if (counter != 6) return bringNextParts({-2.49f, 2.53f});
    tween::moveTo(Building, {4.41f, 3.76f, 0}, 1);
    celebrate();
    start(BuildingWait());
}

Routine Manager::BuildingWait() {
    counter = 0;
    co_await seconds(1);
    moveCamera({24.5f, 0}, 2);
    co_await seconds(2);
    DumpTruckButton->show();
}

}  // namespace tt

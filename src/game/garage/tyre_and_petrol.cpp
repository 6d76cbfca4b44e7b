// After its new paint, the car drives out, limps back with a flat tyre, and is filled up.
#include "engine/motion/animation.h"
#include "engine/scene/world.h"
#include "game/common/small_behaviours.h"
#include "game/common/tween_behaviours.h"
#include "game/garage/repair_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr int kTyreButtons[] = {3, 4, 5};  // places in `Buttons`

}  // namespace

// The counter is shared by the steps, so it starts again from 0 here. The drive out and CarWait's
// first wait both last 3 seconds and must stay equal.
void RepairManager::StartTyreWorking() {
    counter = 0;
    FullScreenParti->play();
    ColorDoneButton->hide();
    ColorGrid->hide();
    TyreMovement(true);
    slide(CurrentCar->parent(), {10, 0}, 3);
    start(CarWait());
}

Routine RepairManager::CarWait() {
    NutParent = world().tagged("NutParent");
    RearTyre = NutParent->parent();
    openCollider(NutParent->child(0));
    NutParent->child(0)->child(0)->show();
    co_await seconds(3);

    // The new tyre copies the good picture first; after the next line the rear tyre shows the
    // broken one.
    newTyre->get<SpriteRenderer>().sprite = RearTyre->get<SpriteRenderer>().sprite;
    RearTyre->get<SpriteRenderer>().sprite = brokenTyre.stored(story::CurrentCar.get());
    // Jumps to the far side, so that the car comes back in from the left.
    CurrentCar->parent()->setPosition({-10, 0, 0});
    slide(CurrentCar->parent(), {0, 0}, 3);
    for (Ref<Object> button : Buttons) slide(button, {50, 0});
    openCollider(Tools[kTyreTool]);
    for (int index : kTyreButtons) bounce(Buttons[index], {0, Buttons[index]->localPosition().y});
    co_await seconds(3);

    TyreMovement(false);
}

// Stopping also sets the angle to 0, so no tyre rests at whatever angle its spin had reached.
void RepairManager::TyreMovement(bool ismoving) {
    MovingTyres = world().allTagged("Tyre");
    for (Ref<Object> tyre : MovingTyres) {
        tyre->get<Rotate>().setEnabled(ismoving);
        if (!ismoving) tyre->setLocalRotation(Vec3(0));
    }
}

void RepairManager::runPetrol(bool running) {
    PetrolPip->get<Animator>().setEnabled(running);
    isPetrol = running;
    Needle->get<RotateHelper>().setEnabled(running);
}

void RepairManager::startPetrol() {
    runPetrol(true);
    petrolCircle->show();
}

void RepairManager::stopPetrol() {
    runPetrol(false);
    petrolCircle->hide();
}

// StatusSlider is the hidden measure that decides the end, and slider2 is the copy the child sees.
// From empty, 0.002 a call reaches 0.97 after about 485 calls. Stopping midway keeps both values,
// so filling resumes where it left off.
void RepairManager::stepPetrol() {
    constexpr float kStep = 0.002f;
    hideBar(StatusSlider);
    StatusSlider->setValue(StatusSlider->value() + kStep);
    fillBar(slider2, kStep);
    if (StatusSlider->value() < kFullBar) return;

    hideBar(slider2);
    runPetrol(false);
    FullScreenParti->play();
    slide(PetrolMachine, {-30, 0}, 5);
    StatusSlider->setValue(0);
    PetrolButton->hide();
    LevelUP->show();
}

}  // namespace tt

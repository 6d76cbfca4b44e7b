/*
 * Runs one truck's stop at the pump. onStart brings in the truck chosen by PetrolNumber, HoleTouch
 * seats the nozzle and shows the button, and PumpIn and PumpOut switch isPump, which lets onFrame
 * fill the slider. A full slider sends the truck away through truckOUt, and outWait then picks the
 * next scene by the story's state. currentTruck must be set before tyres() is used.
 */
#include "game/smalllevels/petrol/petrol_manager.h"

#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/car_controller.h"
#include "game/common/draggable.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"

namespace tt {
namespace {

using namespace story;

constexpr float kEntrySeconds = 2;
// From an empty slider to kFull takes about 950 frames of pumping, some 16 seconds at 60 frames a
// second.
constexpr float kFillStep = 0.001f;  // a frame
constexpr float kFull = 0.95f;

void seatNozzle(Ref<Object> nozzle, Ref<Object> hole) {
    lockItem(nozzle);
    hole->get<BoxCollider>().disable();
    // Reads the hole's position at the call, so a second call corrects the aim if the truck has
    // moved since.
    tween::moveTo(nozzle, hole->position() + Vec3(0.75f, 0.4f, 0), 0.5f, {.space = Space::World});
    tween::rotateTo(nozzle, {0, 0, 2}, 0.5f);
}

void goToField(int turn) {
    Turn.set(turn);
    world().load("tractorWorking");
}

}  // namespace

void petrolManager::describe(Schema& schema) {
    FIELDS(Trucks, PetButton, effect, StatusSlider, fullScreenEffect, pump);
    HANDLERS(PumpIn, PumpOut, Home);
}

void petrolManager::onCreate() {
    Instance = this;
}

void petrolManager::onStart() {
    for (Ref<Object> truck : Trucks) truck->hide();
    currentTruck = Trucks.stored(PetrolNumber.get());
    currentTruck->show();
    tween::moveTo(currentTruck, {-2.91f, 0.37f, 0}, kEntrySeconds);
    start(TruckWait());
}

Routine petrolManager::TruckWait() {
    // The tyres turn until the drive-in tween, which lasts as long, has ended.
    co_await seconds(kEntrySeconds);
    for (Ref<Object> tyre : tyres()) tyre->get<Rotate>().disable();
}

Objects petrolManager::tyres() const {
    return currentTruck->get<CarController>().TyresParent->children();
}

void petrolManager::HoleTouch(Ref<Object> obj, Ref<Object> collision) {
    seatNozzle(obj, collision);
    PetButton->show();
    effect->setPosition(collision->position());
    effect->get<ParticleSystem>().play();
    start(HoleWait(obj, collision));
}

Routine petrolManager::HoleWait(Ref<Object> obj, Ref<Object> collision) {
    // Seats the nozzle again about 2, 4 and 6 seconds after the touch.
    for (int again = 0; again < 3; ++again) {
        co_await seconds(2);
        seatNozzle(obj, collision);
    }
}

void petrolManager::PumpIn() {
    SoundManager::Instance->SoapSound->play();
    isPump = true;
    pump->get<Animation>().enable();
    pump->get<Animation>().play();
}

void petrolManager::PumpOut() {
    SoundManager::Instance->SoapSound->stop();
    isPump = false;
    pump->get<Animation>().disable();
}

void petrolManager::onFrame() {
    // Letting go early keeps the slider's value, so the next PumpIn goes on from there.
    if (!isPump) return;
    StatusSlider->object().show();
    StatusSlider->setValue(StatusSlider->value() + kFillStep);
    if (StatusSlider->value() < kFull) return;
    StatusSlider->setValue(0);
    StatusSlider->object().hide();
    truckOUt();
}

void petrolManager::truckOUt() {
    fullScreenEffect->play();
    SoundManager::Instance->spraySound->play();
    // Clears isPump, so that onFrame does not end the same filling twice.
    PumpOut();
    tween::moveTo(currentTruck, currentTruck->position() - Vec3(15, 0, 0), 5);
    for (Ref<Object> tyre : tyres()) tyre->get<Rotate2>().enable();
    start(outWait());
}

Routine petrolManager::outWait() {
    // Half of the 5-second drive: the truck is still on its way when the next scene is asked for.
    co_await seconds(2.5f);
    if (onApplePage()) {
        if (Turn.is(turn::kFirstPetrol)) world().load("mudWorking");
        if (Turn.is(turn::kSecondPetrol)) goToField(turn::kOrchardSpraying);
    } else if (activityNumber.is(activity::kHarvest)) {
        goToField(turn::kSpraying);
    } else {
        world().load("mudWorking");
    }
}

void petrolManager::Home() {
    world().load("selection");
}

}  // namespace tt

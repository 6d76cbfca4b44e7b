// Stickers, and the drive out that shows them off.
#include "engine/input/input.h"
#include "game/common/pulse_hint.h"
#include "game/common/tween_behaviours.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

// Parts without a Breathing behaviour are passed over.
void breathe(Ref<Object> part) {
    if (auto* breathing = part->find<Breathing>()) breathing->enable();
}

}  // namespace

void WashingManager::startdecoration() {
    ToolGrid->hide();
    decoGrid->show();
    ResetButton->show();
}

void WashingManager::startdecoration2() {
    startdecoration();
    Tools[kScanner]->hide();
}

void WashingManager::changeStickers() {
    const Ref<Object> button = input().selected();
    const int number = pressedNumber();
    NextButton->get<HeartBeatAnimationEffect>().enable();
    tick->show();
    // The parent is set first, so that the zero position means the middle of the pressed button.
    tick->setParent(button);
    tick->setLocalPosition(Vec3(0));
    tween::punchScale(button, Vec3(1), 0.5f);
    PlayFull();

    const List<const Objects*> slots(
        {&DecoObects, &DecoObects2, &DecoObects3, &DecoObects4, &DecoObects5, &DecoObects6});
    // The vehicle selects one of the six lists and the button's number an entry in it: number 2
    // shows entry 2 of that vehicle's list, with the picture from the button's child 0. Each list
    // must therefore have an entry for every button offered.
    const Ref<Object> slot = (*slots.stored(vehicle()))[number];
    slot->show();
    slot->get<SpriteRenderer>().sprite = button->child(0)->get<Image>().sprite;
}

void WashingManager::ResetDeco() {
    Replay();
}

void WashingManager::punch() {
    tween::punchScale(input().selected(), Vec3(1), 0.5f);
    tween::punchRotation(arm, {0, 0, 50}, 1);
}

void WashingManager::startBreathing() {
    // Reaches two levels, the car's children and their children; anything deeper is left still.
    for (Ref<Object> part : CurrentCar->children()) {
        breathe(part);
        for (Ref<Object> piece : part->children()) breathe(piece);
    }
}

void WashingManager::GoOut() {
    startBreathing();
    NextButton->hide();
    homeButton->hide();
    start(StartRace());
}

Routine WashingManager::StartRace() {
    co_await seconds(1);
    slide(CurrentCar, CurrentCar->position() + Vec3(15, 0, 0), 3);
    // As long as the slide, so the car has driven its 15 units before Replay.
    co_await seconds(3);
    Replay();
}

}  // namespace tt

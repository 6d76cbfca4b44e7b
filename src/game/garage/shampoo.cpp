// A wash in three passes of shampoo and towel, chosen on a row of buttons. No scene offers it at present.
#include "game/common/pulse_hint.h"
#include "game/garage/spots.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

constexpr Vec2 kBelowStage{4.8f, -7.8f};
constexpr Vec2 kPastTheDoor{14, 0};

// Places in `buttons`.
enum { kShampooButton, kSpongeButton, kRinseButton, kTowelButton, kRollerButton, kBrushButton, kSprayButton };

// Stops or starts the beat without touching whether the button can be tapped; offerButton does
// both.
void setPulse(Ref<Object> button, bool on) {
    button->get<HeartBeatAnimationEffect>().setEnabled(on);
}

}  // namespace

void WashingManager::stowTools() {
    for (Ref<Object> tool : Tools) {
        // Places in Tools may be empty, hence the test.
        if (tool) slide(tool, kBelowStage);
    }
}

void WashingManager::endPassStep() {
    SoundManager::Instance->ToolDoneSound->play();
    stowTools();
    FullScreenEffect->play();
    restTool(ToolNumber, kBelowStage);
}

void WashingManager::offerButton(int index) {
    setPulse(buttons[index], true);
    buttons[index]->get<Image>().raycastTarget = true;
}

// Each touch reveals a dab of foam, and nothing further happens until countSpot returns true. The
// first pass then offers the sponge; later ones, with isSecond set, open the roller instead.
void WashingManager::ShampoDropCollider(Ref<Object> shampoo, Ref<Object> spot) {
    SoundManager::Instance->DropSound->playIfSilent();
    setSpotVisible(spot, true);
    playTrail(shampoo);
    if (!countSpot(shampoo, spot, shampoDropParent)) return;

    endPassStep();
    setSpotsVisible(shampoDropParent, true);
    setPulse(buttons[kShampooButton], false);
    if (!isSecond) return offerButton(kSpongeButton);

    buttons[kRollerButton]->get<Image>().raycastTarget = true;
    RollerButton->show();
    setSpotsVisible(WaterParent, false);
}

void WashingManager::TowelCollider(Ref<Object> towel, Ref<Object> spot) {
    if (!wipeDrop(towel, spot)) return;

    endPassStep();
    // The sprites are turned back on before the group is hidden, so that the drops are there when
    // it is next shown.
    setSpotsVisible(WaterParent, true);
    setPulse(buttons[kTowelButton], false);
    WaterParent->hide();
    // Third is set as the last pass begins, so earlier passes go to done1 and another round.
    Third ? LevelUPfunc() : done1();
}

void WashingManager::done1() {
    stowTools();
    done->hide();
    FullScreenEffect->play();
    for (Ref<Object> button : buttons) setPulse(button, false);
    slide(CurrentCar->parent(), kPastTheDoor, 3);
    start(CarWait());
}

// Prepares the next pass while the car is away. After the first pass isSecond is still false, so
// the second is set up and the flag raised; after the second it is true, so Third is raised.
// Neither flag is cleared here.
Routine WashingManager::CarWait() {
    const Ref<Object> row = buttons[0]->parent();
    // Moves the row 100 units aside at once, so the buttons change out of view before it slides
    // back.
    row->setPosition(row->position() + Vec3(100, 0, 0));
    co_await seconds(1);

    if (isSecond) {
        for (int index : {kSpongeButton, kRinseButton, kTowelButton, kSprayButton}) buttons[index]->show();
        Third = true;
        offerButton(kSprayButton);
        spongeParent->show();
        DummyCollider->show();
    } else {
        for (int index : {kShampooButton, kTowelButton, kRollerButton, kBrushButton}) buttons[index]->show();
        isSecond = true;
        offerButton(kShampooButton);
        shampoDropParent->show();
    }
    // Hides the foam and opens its colliders again, without which the spots couldn't be touched in
    // the new pass.
    armSpots(shampoDropParent, false);
    clearBar(StatusSlider);
    slide(row, RightPos->localPosition(), 3);
    co_await seconds(2);

    // The waits of one and two seconds match the three-second exit begun in done1. The car then
    // jumps from x 14 to -14 and enters from the other side.
    CurrentCar->parent()->setPosition({-kPastTheDoor, 0});
    slide(CurrentCar->parent(), {0, 0}, 3);
    armSpots(shampoDropParent, false);
    stowTools();
}

void WashingManager::LevelUPfunc() {
    stowTools();
    LevelupPop->show();
    FullScreenEffect->play();
    slide(CurrentCar->parent(), kPastTheDoor, 3);
    hideTools();
}

}  // namespace tt

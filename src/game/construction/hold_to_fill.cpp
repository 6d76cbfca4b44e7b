/*
 * Fills one shared bar while a hold is on and runs the task's next step once it is full. fillBar
 * is called once a frame from onFrame, and each hold flag that is set adds a step through stepBar.
 * finishHold empties the bar before it calls the completion, so the next hold starts from zero.
 */
#include "game/common/tween_behaviours.h"
#include "game/construction/manager.h"

#include "engine/scene/world.h"

namespace tt {
namespace {

constexpr float kFillStep = 0.002f;  // a frame
// From empty, one hold takes about 475 frames (0.95 / 0.002); two at once take about half that.
constexpr float kFull = 0.95f;

void swellWhile(bool pouring, Ref<Object> layer) {
    if (layer) layer->get<ScaleHelper2>().setEnabled(pouring);
}

}  // namespace

// Every hold that is on adds its own step to the one bar.
void Manager::fillBar() {
    if (isMixing) {
        const bool full = stepBar();
        CementLayer->setAlpha(StatusSlider->value());
        if (full) AfterMixing();
    }
    if (isBag1 && stepBar()) finishHold(&Manager::BagWait);
    if (isBag2 && stepBar()) finishHold(&Manager::BagWait2);
    if (isBag3 && stepBar()) finishHold(&Manager::BagWait3);

    swellWhile(isBag4, CFullLayer);
    if (isBag4) {
        // The fade has to read the bar before finishHold empties it, or both children would jump
        // back to full alpha.
        const bool full = stepBar();
        if (inScene("Level8")) {
            for (int i : {0, 1})
                KandiLayer->child(i)->get<SpriteRenderer>().setAlpha(1 - StatusSlider->value());
        }
        if (full) finishHold(&Manager::BagWait4);
    }

    swellWhile(isBag5, CFullLayer2);
    if (isBag5 && stepBar()) finishHold(&Manager::BagWait5);

    if (isPlase) stepPlaster();
    if (isWater && stepBar()) finishHold(&Manager::DirectLoad3);
}

bool Manager::stepBar() {
    StatusSlider->object().show();
    StatusSlider->setValue(StatusSlider->value() + kFillStep);
    return StatusSlider->value() >= kFull;
}

void Manager::completeBar() {
    StatusSlider->setValue(0);
    StatusSlider->object().hide();
}

void Manager::finishHold(void (Manager::*completion)()) {
    completeBar();
    (this->*completion)();
}

Routine Manager::sliderWait() {
    for (int i = 0; i < 3; ++i) {
        co_await seconds(2);
        completeBar();
    }
}

}  // namespace tt

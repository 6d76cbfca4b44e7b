#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr float kFillStep = 0.002f;  // a frame
constexpr float kFull = 0.95f;

}  // namespace

void Manager::fillBar() {
    if (isWater && stepBar()) {
        completeBar();
        DirectLoad3();
    }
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

}  // namespace tt

/*
 * Plasters two walls while isPlase is held on by StartPlas. fillBar then calls stepPlaster, and
 * the bar's value decides which wall changes: the first at 0.5, the second when it is full.
 * AfterPlase clears the panel away and brings in the road mixer.
 */
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kFirstWall = 1, kSecondWall = 2;  // children of plasePop
constexpr int kPlasterer = 2, kRoadMixer = 3;   // WorkingTrucks

void showPlastered(Ref<Object> wall) {
    // Just the renderer goes off; hiding the whole wall would hide its plastered child too.
    wall->get<SpriteRenderer>().disable();
    wall->child(0)->show();
}

}  // namespace

void Manager::StartPlas() {
    isPlase = true;
    plase->get<Animation>().play();
}

void Manager::StopPlas() {
    isPlase = false;
    plase->get<Animation>().stop();
    plase->setLocalScale(Vec3(1));
}

void Manager::stepPlaster() {
    const bool full = stepBar();
    if (StatusSlider->value() >= 0.5f) {
        tween::moveTo(plase, {3.21f, -0.84f, 0}, 1);
        showPlastered(plasePop->child(kFirstWall));
    }
    if (!full) return;
    showPlastered(plasePop->child(kSecondWall));
    finishHold(&Manager::AfterPlase);
}

void Manager::AfterPlase() {
    // Clears isPlase, or the next frame would start filling the emptied bar again.
    StopPlas();
    moveCamera({0, 0}, 2);
    tween::moveTo(plasePop, {0, -20, 0}, 1);
    celebrate();

    changeTruck(kPlasterer, kRoadMixer);
    ButtonOn();
    RoadLayers[0]->show();
    RoadLayers[3]->show();
    for (Ref<Object> done : {plasButton, Shadows[0], Shadows[1], StoneLayers, CFullLayer, CFullLayer2})
        done->hide();
}

}  // namespace tt

/*
 * Gives the garage steps one shared way to move objects, hand tools over, take them back and fill
 * the progress bar. The slides only start a tween, so whatever the caller does next happens while
 * the object is still moving.
 */
#include "game/garage/steps.h"

#include "engine/input/input.h"
#include "game/garage/wrench.h"

namespace tt::garage {

// Needs a selected button, so it belongs in a press handler. A name that spells no number throws
// with the button's path.
int pressedNumber() {
    const Ref<Object> button = input().selected();
    if (const auto number = button->number()) return *number;
    throw SceneError(button->path() + " should be named by a number");
}

void slide(Ref<Object> object, Vec2 to, float time) {
    tween::moveTo(object, {to, 0}, time);
}

void slideInWorld(Ref<Object> object, Vec2 to, float time) {
    tween::moveTo(object, {to, 0}, time, {.space = Space::World});
}

void bounce(Ref<Object> object, Vec2 to) {
    tween::moveTo(object, {to, 0}, 0.5f, {.ease = Ease::OutBounce});
}

void openCollider(Ref<Object> object) {
    object->get<BoxCollider>().enable();
}

void closeCollider(Ref<Object> object) {
    object->get<BoxCollider>().disable();
}

void offerTool(Ref<Object> tool) {
    openCollider(tool);
    tool->get<Draggable>().isStop = false;
}

// The tool can be grabbed from the start of its slide, since it is opened before it moves.
void bringTool(Ref<Object> tool, Vec2 to) {
    tool->show();
    offerTool(tool);
    slide(tool, to);
}

void parkTool(Ref<Object> tool, Vec2 to, float time) {
    lockItem(tool);
    slide(tool, to, time);
}

void startWrench(Ref<Object> wrench) {
    wrench->get<DragRotateSlowDown>().enable();
    wrench->child(0)->show();
}

void putWrenchOn(Ref<Object> wrench, Ref<Object> nut) {
    wrench->setParent(nut);
    wrench->setLocalPosition(Vec3(0));
}

void playAt(Ref<ParticleSystem> effect, Vec3 position) {
    effect->object().setPosition(position);
    effect->play();
}

// Keeps returning true on further calls until the caller empties the bar.
bool fillBar(Ref<Slider> bar, float step) {
    bar->object().show();
    bar->setValue(bar->value() + step);
    return bar->value() >= kFullBar;
}

void hideBar(Ref<Slider> bar) {
    bar->object().hide();
}

void clearBar(Ref<Slider> bar) {
    bar->setValue(0);
    hideBar(bar);
}

}  // namespace tt::garage

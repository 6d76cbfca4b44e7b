// The plaza's door, windows, glass and paint.
#include "engine/input/input.h"
#include "game/activities/plaza_manager.h"
#include "game/activities/steps.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace steps;

namespace {

constexpr Vec2 kFittingWaits{5.72f, -0.73f};
constexpr Vec2 kBrushWaits{5.94f, -0.53f};
constexpr int kCellsForgiven = 5;

void takeIn(Ref<Object> fitting) {
    chime();
    lockItem(fitting);
    fitting->hide();
}

}  // namespace

void PlazaManager::bringDoor() {
    move(Door, kFittingWaits, 3);
    Door->get<ScaleHelper2>().enable();
    hideArrows();
}

Routine PlazaManager::offerNext(Ref<Object> fitting) {
    co_await seconds(1);
    move(fitting, kFittingWaits, 1);
}

void PlazaManager::DoorCollider() {
    chime();
    lockItem(Door);
    move(Door, {0, -0.73f}, 1);
    start(AfterDoor());
}

void PlazaManager::WindowCollider() {
    takeIn(window);
    plazaWindew->show();
    start(AfterWindow());
}

void PlazaManager::MirrorCollider() {
    takeIn(Mirror);
    // Every window frame must have a child, since its first one is shown as the glass.
    for (Ref<Object> frame : plazaWindew->children()) frame->child(0)->show();
    fullscreenEffect->play();
    ColorGrid->show();
}

// Picking another colour halfway starts the coat again: startCoat opens all the cells and hides
// what was painted. The brush must also be released here, because MaskCollider ignores it while
// isStop is set.
void PlazaManager::SelectColor() {
    LowerLayer->sprite = input().selected()->get<Image>().sprite;
    LayerParent->show();
    startCoat();
    move(ColorBrush, kBrushWaits, 1);
    openBox(ColorBrush);
    ColorBrush->get<Draggable>().isStop = false;
    chime();
}

// The cells start afresh with the count, or too few would be left to finish the coat.
void PlazaManager::startCoat() {
    counter = 0;
    for (Ref<Object> cell : LowerLayer->object().children()) {
        openBox(cell);
        cell->get<SpriteMask>().disable();
    }
}

void PlazaManager::MaskCollider(Ref<Object>, Ref<Object> collision) {
    // A finished coat leaves the cells open again while the brush moves back to its place. This
    // check keeps those contacts from painting until a colour is picked.
    if (ColorBrush->get<Draggable>().isStop) return;
    sounds::Instance->RubSound->playIfSilent();
    closeBox(collision);
    collision->get<SpriteMask>().enable();
    // The last five cells need not be found: with 40 cells, the coat is finished at the 35th.
    if (++counter < LowerLayer->object().childCount() - kCellsForgiven) return;

    // The finished coat goes to UpperLayer before startCoat turns the masks off, or the wall would
    // lose its new colour.
    UpperLayer->sprite = LowerLayer->sprite;
    UpperLayer->enable();
    cementryWall->hide();
    CementryWall2->hide();
    startCoat();
    lockItem(ColorBrush);
    move(ColorBrush, kBrushWaits, 1);
    colorDone->show();
    cheer();
}

void PlazaManager::AfterColor() {
    colorDone->hide();
    ColorGrid->hide();
    DecoGrid->show();
    fullscreenEffect->play();
    lockItem(ColorBrush);
    move(ColorBrush, {kBrushWaits.x, -20}, 1);
}

}  // namespace tt

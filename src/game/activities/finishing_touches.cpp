/*
 * Plays the end of a building: the blinking night, the choice of decorations and the closing
 * popup. SelectDeco() and decorate() learn which button was pressed from input().selected(), so
 * they have to run while it is still selected.
 */
#include "game/activities/finishing_touches.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "game/activities/steps.h"

namespace tt {

using namespace steps;

void FinishingTouches::describeFinish(Schema& schema) {
    FIELDS(NightLayer, ApplyEffect, DecoGrid, Grids, deco1Obect, deco2Obect, deco3Obect, deco4Obect);
    FIELDS(LevelDone, LevelUpPop);
    HANDLERS(SelectDeco, changeDeco1, changeDeco2, changeDeco3, changeDeco4, LevelUPFunction, washing);
}

Routine FinishingTouches::passNights() {
    NightLayer->show();
    // Toggles once a second, one time fewer than kNightsSeconds: with 5 it would toggle four times
    // and end shown, so the caller hides the layer.
    for (int second = 1; second < kNightsSeconds; ++second) {
        co_await seconds(1);
        NightLayer->setShown(!NightLayer->isShown());
    }
}

void FinishingTouches::SelectDeco() {
    // A button without a number picks grid 0. With the menu at x 300, the chosen grid goes to 100
    // and the others to 800.
    const Ref<Object> chosen = Grids[input().selected()->number().value_or(0)];
    const Vec2 menu = DecoGrid->localPosition();
    for (Ref<Object> grid : Grids) bringIn(grid, menu + Vec2(grid == chosen ? -200 : 500, 0), 1);
    chime();
}

void FinishingTouches::decorate(SpriteRenderer& place) {
    const Ref<Object> button = input().selected();
    place.sprite = button->get<Image>().sprite;
    place.object().show();
    hop(place.object(), 1);
    tween::punchScale(button, Vec3(1), 0.5f);
    ApplyEffect->object().setPosition(place.object().position());
    ApplyEffect->play();
    chime();
    LevelDone->show();
}

void FinishingTouches::LevelUPFunction() {
    LevelDone->hide();
    LevelUpPop->show();
}

void FinishingTouches::washing() {
    preferences().setInt("washing", 1);
    world().load("TruckAssembling");
}

}  // namespace tt

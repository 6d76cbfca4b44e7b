/*
 * Leads the player through the menus to a race. MenuManager stores the numbers of the pressed
 * level and truck buttons and then loads the assembling scene, while RaceEntry copies the choice
 * already stored and loads the level at once. ExitPanel separately offers to quit at the back key.
 */
#include "game/smalllevels/race/menus.h"
#include "game/common/outside.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "game/shell/exit_canvas.h"
#include "game/smalllevels/race/progress.h"

namespace tt {
namespace {

constexpr Vec3 kOnStage{0}, kOffStage{1700, 0, 0};

int pressedButtonNumber() {
    const Ref<Object> button = input().selected();
    // Buttons carry their choice in their names, which lets one handler serve a whole page.
    if (const auto number = button->number()) return *number;
    throw SceneError(button->path() + " is not named by a number");
}

}  // namespace

void MenuManager::describe(Schema& schema) {
    FIELDS(Menu, tempImage, TruckSelection, LevelSelection);
    HANDLERS(SelectLevel, SelectTruck, Home);
}

void MenuManager::onStart() {
    // Set by Pause::Exit and cleared once used, so it skips the first page just once.
    if (race::home.is(1)) {
        LevelSelection->show();
        TruckSelection->hide();
        Menu->hide();
        race::home.set(0);
    }
    if (preferences().getInt("First2") == 1) showPicture(*tempImage, cachedPicture("BigLoadedImage"));
}

void MenuManager::SelectLevel() {
    story::LevelNumber.set(pressedButtonNumber());
    TruckSelection->show();
    LevelSelection->hide();
}

void MenuManager::SelectTruck() {
    story::TruckNumber.set(pressedButtonNumber());
    world().load("TruckAssembling");
}

void MenuManager::Home() {
    world().load("MainMenu");
}

void RaceEntry::describe(Schema& schema) {
    HANDLERS(Enter);
}

void RaceEntry::Enter() {
    story::LevelNumber.set(race::SelectedLevel.get());
    story::TruckNumber.set(race::SelectedCar.get());
    // The name is the prefix and the number, so level 3 loads "Level3".
    world().load(race::Level.name(story::LevelNumber.get()));
}

void ExitPanel::describe(Schema& schema) {
    HANDLERS(No, ExitApplication);
}

void ExitPanel::onFrame() {
    if (!input().backPressed() || ExitCanvas::Instance) return;
    object().child(0)->show();
    object().child(0)->setLocalPosition(kOnStage);
}

void ExitPanel::No() {
    // Moved aside, not hidden; onFrame puts it back at the origin.
    object().child(0)->setLocalPosition(kOffStage);
}

void ExitPanel::ExitApplication() {
    device().quit();
}

}  // namespace tt

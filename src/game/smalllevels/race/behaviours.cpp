/*
 * Registers the race mode's components, from the cars and the rules of a race to the menus, shops
 * and news. Each entry pairs a type with a text that matches its class name. The two are written
 * separately, so renaming a class does not change the text, and whatever looks a component up by
 * text depends on that spelling. The entries stand in alphabetical order, which makes a missing or
 * doubled one easy to spot.
 */
#include "engine/scene/registry.h"
#include "game/game.h"
#include "game/smalllevels/race/game_manager.h"
#include "game/smalllevels/race/long_track.h"
#include "game/smalllevels/race/menus.h"
#include "game/smalllevels/race/news.h"
#include "game/smalllevels/race/race_car.h"
#include "game/smalllevels/race/race_settings.h"
#include "game/smalllevels/race/shops.h"
#include "game/smalllevels/race/start_point.h"
#include "game/smalllevels/race/track_items.h"

namespace tt {

void registerRace(Registry& registry) {
    registry.add<CarControllerRace>("CarControllerRace");
    registry.add<CarInput>("CarInput");
    registry.add<CarSelect>("CarSelect");
    registry.add<Controller>("Controller");
    registry.add<CurrentSelected>("CurrentSelected");
    registry.add<DeadTrigger>("DeadTrigger");
    registry.add<ExitPanel>("ExitPanel");
    registry.add<FinishTrigger>("FinishTrigger");
    registry.add<GameManager>("GameManager");
    registry.add<GameNews>("GameNews");
    registry.add<GroundCover>("GroundCover");
    registry.add<LevelSelect>("LevelSelect");
    registry.add<MenuManager>("MenuManager");
    registry.add<Pause>("Pause");
    registry.add<RaceEntry>("RaceEntry");
    registry.add<RecommendedGames>("RecommendedGames");
    registry.add<ScoreItem>("ScoreItem");
    registry.add<SettingsLoader>("SettingsLoader");
    registry.add<SettingsMenu>("SettingsMenu");
    registry.add<SmoothFollow2D>("SmoothFollow2D");
    registry.add<StartPoint>("StartPoint");
    registry.add<Stretches>("Stretches");
    registry.add<Upgrade>("Upgrade");
    registry.add<UpgradeLoader>("UpgradeLoader");
}

}  // namespace tt

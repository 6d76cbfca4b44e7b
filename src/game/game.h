#pragma once

#include <optional>
#include <string_view>

#include "engine/store/settings.h"

namespace tt {

class Registry;

inline constexpr const char* kTitleScene = "main";

// Makes every behaviour of the game known to scenes.
void registerGame(Registry& registry);

// What a settings file may hold: the kind of each name the game reads.
std::optional<SettingKind> settingKind(std::string_view name);

// One for each folder, in its `behaviours.cpp`.
void registerCommon(Registry& registry);
void registerShell(Registry& registry);
void registerAds(Registry& registry);
void registerAssembly(Registry& registry);
void registerConstruction(Registry& registry);
void registerGarage(Registry& registry);
void registerActivities(Registry& registry);
void registerField(Registry& registry);
void registerPetrol(Registry& registry);
void registerGifts(Registry& registry);
void registerRace(Registry& registry);

}  // namespace tt

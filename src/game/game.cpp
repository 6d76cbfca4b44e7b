/*
 * Gathers what the game offers the engine: the kinds of settings it reads, and the behaviours of
 * every folder, registered by one call to each folder's own function.
 */
#include "game/game.h"

#include <algorithm>
#include <array>

#include "game/smalllevels/race/race_settings.h"

namespace tt {

std::optional<SettingKind> settingKind(std::string_view name) {
    constexpr std::array<std::string_view, 12> kTexts{
        "adFolder",         "adUnitPrefix", "bannerUnit",
        "interstitialUnit", "rewardedUnit", "rewardedInterstitialUnit",
        "appOpenUnit",      "adKeyword",    "promotionFeed",
        "newsLines",        "newsLinks",    "recommendedLinks"};
    // A name is tested as a list, then as a flag, then as text, where race codes join the fixed
    // names. A name that fits none gives nullopt, so a new setting must be added here to be
    // recognised.
    if (name == "adTestDevices" || name == "recommendedPictures") return SettingKind::List;
    if (name == "codeBox") return SettingKind::Flag;
    if (isRaceCode(name) || std::find(kTexts.begin(), kTexts.end(), name) != kTexts.end())
        return SettingKind::Text;
    return std::nullopt;
}

void registerGame(Registry& registry) {
    registerCommon(registry);
    registerShell(registry);
    registerAds(registry);
    registerAssembly(registry);
    registerConstruction(registry);
    registerGarage(registry);
    registerActivities(registry);
    registerField(registry);
    registerPetrol(registry);
    registerGifts(registry);
    registerRace(registry);
}

}  // namespace tt

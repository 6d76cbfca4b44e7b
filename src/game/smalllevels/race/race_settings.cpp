/*
 * Lets the player choose sound and picture settings for the race, and applies them when a race
 * scene starts. The panel writes each choice to a story key or a preference, and the loader reads
 * the same keys later, so picture quality is the one choice here that the panel itself hands to
 * the device. The panel also compares typed codes with texts from the settings file, and a match
 * earns coins or opens entries. The loader reloads the scene once on entry, then waits until the
 * player's truck exists before it sets the volumes.
 */
#include "game/smalllevels/race/race_settings.h"

#include <map>

#include "engine/scene/world.h"
#include "engine/services.h"
#include "engine/store/settings.h"
#include "game/smalllevels/race/progress.h"
#include "game/smalllevels/race/race_car.h"

namespace tt {
namespace {

constexpr story::Key ShowDistance{"ShowDistance"}, CoinAudio{"CoinAudio"};
constexpr story::Key Resolution{"Resolution"}, Quality{"Quality"};
constexpr story::Key Loaded{"Loaded"};
// Loaded swaps between these two: 3 is stored along with a request to reload, and the next load
// turns that 3 into 7 without asking again.
constexpr int kReloading = 3, kReloaded = 7;
constexpr std::string_view kEngineVolume = "EngineVolume", kMusicVolume = "MusicVolume";

struct Screen {
    const char* label;
    int width, height;
};
const std::map<int, Screen> kScreens{
    {0, {"500", 900, 506}}, {1, {"720P", 1280, 720}}, {2, {"1080P", 1920, 1080}}};
// The keys have gaps, so a stored 1, 2 or 4 finds no label and showLabels leaves the text as it
// was.
const std::map<int, const char*> kQualityLabels{{0, "Low"}, {3, "Medium"}, {5, "High"}};

constexpr int kEntriesWithACode = 10, kAllEntries = 100;
constexpr int kCodedCoins[] = {10'000, 100'000, 1'000'000};
constexpr race::Keys kCodedEntries[] = {race::Level, race::Car};

// The codes are in the settings file: "codeCoins10000", "codeLevel3", "codeEveryCar" and so on.
void applyCode(const std::string& typed) {
    const auto isCode = [&](const std::string& name) { return typed == settings().text("code" + name); };
    for (const int coins : kCodedCoins) {
        if (isCode("Coins" + std::to_string(coins))) race::earn(coins);
    }
    for (const race::Keys& entries : kCodedEntries) {
        // The code for all opens entries 0 to 99. Otherwise an entry needs its own code, and only
        // 1 to 10 have one, so entry 0 is reached by the code for all alone.
        const bool opensAll = isCode("Every" + std::string(entries.prefix));
        for (int n = 0; n < kAllEntries; ++n) {
            if (opensAll || (n >= 1 && n <= kEntriesWithACode && isCode(entries.name(n)))) entries.grant(n);
        }
    }
}

}  // namespace

// Accepts the very names that applyCode looks up, so the two must change together:
// "codeCoins100000" is accepted, "codeCoins5" is not.
bool isRaceCode(std::string_view setting) {
    if (!setting.starts_with("code")) return false;
    const std::string_view name = setting.substr(4);
    for (const int coins : kCodedCoins) {
        if (name == "Coins" + std::to_string(coins)) return true;
    }
    for (const race::Keys& entries : kCodedEntries) {
        if (name == "Every" + std::string(entries.prefix)) return true;
        for (int n = 1; n <= kEntriesWithACode; ++n) {
            if (name == entries.name(n)) return true;
        }
    }
    return false;
}

void SettingsMenu::describe(Schema& schema) {
    FIELDS(engineVolume, musicVolume, showDistance, coinAudio, cheatBox, currentResolution, currentQuality);
    FIELDS(activateCheats);
    HANDLERS(SetEngineVolume, SetMusicVolume, SetShowDistance, SetCoinAudio, SetResolution, SetQualityLevel);
    HANDLERS(EnterCheat);
}

void SettingsMenu::onStart() {
    showDistance->setOn(ShowDistance.is(race::kYes));
    coinAudio->setOn(CoinAudio.is(race::kYes));
    showLabels();
    engineVolume->setValue(preferences().getFloat(kEngineVolume));
    musicVolume->setValue(preferences().getFloat(kMusicVolume));

    // The or keeps a value of true set beforehand: the settings file can bring the code box out,
    // but not take it away.
    unlessMisset([&] { activateCheats |= settings().flag("codeBox"); });
    cheatBox->object().setShown(activateCheats);
}

void SettingsMenu::showLabels() {
    if (kScreens.contains(Resolution.get())) currentResolution->text = kScreens.at(Resolution.get()).label;
    if (kQualityLabels.contains(Quality.get())) currentQuality->text = kQualityLabels.at(Quality.get());
}

void SettingsMenu::SetEngineVolume() {
    preferences().setFloat(kEngineVolume, engineVolume->value());
}

void SettingsMenu::SetMusicVolume() {
    preferences().setFloat(kMusicVolume, musicVolume->value());
}

void SettingsMenu::SetShowDistance() {
    start(saveToggle(ShowDistance, showDistance));
}

void SettingsMenu::SetCoinAudio() {
    start(saveToggle(CoinAudio, coinAudio));
}

// Reads the toggle at the end of the frame, so what is stored is its state once the frame's work
// is done. The arguments are copies because the routine outlives the call that started it.
Routine SettingsMenu::saveToggle(story::Key key, Ref<Toggle> toggle) {
    co_await endOfFrame();
    key.set(toggle->isOn() ? race::kYes : 0);
}

// Stores the number and renews the label; the picture changes size when SettingsLoader::load next
// reads the key.
void SettingsMenu::SetResolution(int val) {
    Resolution.set(val);
    showLabels();
}

void SettingsMenu::SetQualityLevel(int val) {
    Quality.set(val);
    showLabels();
    device().setQuality(val);
}

void SettingsMenu::EnterCheat() {
    if (activateCheats && !cheatBox->text().empty()) unlessMisset([&] { applyCode(cheatBox->text()); });
}

void SettingsLoader::describe(Schema& schema) {
    FIELDS(distanceSlider, coinAudio, musicPrefab);
}

Routine SettingsLoader::load() {
    distanceSlider->setShown(ShowDistance.is(race::kYes));
    coinAudio->setVolume(CoinAudio.is(race::kYes) ? 1 : 0);
    if (const auto screen = kScreens.find(Resolution.get()); screen != kScreens.end()) {
        device().setResolution(screen->second.width, screen->second.height);
    }
    // On a first entry Loaded is not 3, so a reload is asked for and 3 is stored. The load after
    // that finds 3 and stores 7, which makes the next entry reload again.
    const bool wasReloaded = Loaded.is(kReloading);
    if (!wasReloaded) world().reload();
    Loaded.set(wasReloaded ? kReloaded : kReloading);
    // StartPoint creates the truck in its own onStart, which may come after this one. Before the
    // frame ends, playersCar() might find nothing.
    co_await endOfFrame();

    playersCar()->EngineSoundS->setVolume(preferences().getFloat(kEngineVolume));
    // The music outlives scene changes, so it is sought by name before another is made. Renaming
    // the template would defeat the search and add one more tune on each load.
    Ref<Object> music = world().named("LevelMusic(Clone)");
    if (!music) {
        music = world().create(musicPrefab);
        music->keepAcrossScenes();
    }
    music_ = music->get<AudioSource>();
    music_->setVolume(preferences().getFloat(kMusicVolume));
    music_->playIfSilent();
}

// Other scenes have tunes of their own, and no panel that could make their picture sharp again.
void SettingsLoader::onDestroy() {
    // The music is still null if the scene went away before load() got past its wait.
    if (music_) music_->stop();
    device().resetResolution();
}

}  // namespace tt

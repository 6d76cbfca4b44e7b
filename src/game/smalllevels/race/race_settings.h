#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/common/story.h"

namespace tt {

// Whether the settings file may give a hidden code's text under this name.
bool isRaceCode(std::string_view setting);

// The settings panel of the race menus.
class SettingsMenu : public Behaviour {
public:
    Ref<Slider> engineVolume, musicVolume;
    Ref<Toggle> showDistance, coinAudio;
    Ref<TextField> cheatBox;
    Ref<Text> currentResolution, currentQuality;
    bool activateCheats = false;  // the settings file can switch it on too

    void describe(Schema& schema) override;
    void onStart() override;

    void SetEngineVolume();
    void SetMusicVolume();
    void SetShowDistance();
    void SetCoinAudio();
    void SetResolution(int val);
    void SetQualityLevel(int val);
    void EnterCheat();

private:
    Routine saveToggle(story::Key key, Ref<Toggle> toggle);
    void showLabels();
};

// Applies those settings in a race, and reloads the scene once on each entry.
class SettingsLoader : public Behaviour {
public:
    Ref<Object> distanceSlider;
    Ref<AudioSource> coinAudio;
    Template musicPrefab;  // named "LevelMusic"

    void describe(Schema& schema) override;
    void onStart() override { start(load()); }

private:
    void onDestroy() override;
    Routine load();

    Ref<AudioSource> music_;
};

}  // namespace tt

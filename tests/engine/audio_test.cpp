/*
 * Steps a headless engine through a small scene, counting the frames until a source falls silent
 * and asking a recording speaker what is sounding. The recorder forgets a voice only on stop(), so
 * one that merely reached its end stays listed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "headless/headless_game.h"

namespace tt {
namespace {

class RecordingSpeaker : public SilentSpeaker {
public:
    Voice play(const std::filesystem::path& file, bool, Tone) override {
        // Counting up first makes the first voice 1, which keeps kNoVoice free.
        sounding[++last_] = file.stem();
        return last_;
    }
    void stop(Voice voice) override { sounding.erase(voice); }

    std::map<Voice, std::string> sounding;

private:
    Voice last_ = kNoVoice;
};

class Audio : public testing::Test {
protected:
    using Names = std::multiset<std::string>;

    Audio() { engine.start("tests/audio"); }

    static AudioSource& source(const char* name) {
        return world().top().childNamed(name)->get<AudioSource>();
    }
    Names heard() const {
        Names names;
        for (const auto& [voice, name] : speaker.sounding) names.insert(name);
        return names;
    }
    int framesUntilSilent(const AudioSource& source) {
        int frames = 0;
        // The limit ends the loop if a source never stops.
        for (; source.isPlaying() && frames < 600; ++frames) engine.step();
        return frames;
    }

    // The device and speaker stand before the engine so that they are built first and destroyed
    // last.
    HeadlessDevice device;
    RecordingSpeaker speaker;
    Engine engine{{buildFolder() / "content", device, speaker, [](Registry&) {}}};
};

TEST_F(Audio, aClipLastsItsBakedLengthOverItsPitchWhateverTheTimeScale) {
    AudioSource& horn = source("horn");
    const int length = framesIn(horn.clip->seconds);
    gameClock().scale = 0;

    horn.play();
    engine.step();
    // Must not restart the horn: one frame has gone, so length - 1 remain.
    horn.playIfSilent();
    EXPECT_NEAR(framesUntilSilent(horn), length - 1, 1);

    horn.playIfSilent();
    for (int frame = 0; frame < 20; ++frame) engine.step();
    horn.setPitch(2);
    // What is left runs twice as fast: of 100 frames, the last 80 would take 40.
    EXPECT_NEAR(framesUntilSilent(horn), (length - 20) / 2, 1);
}

TEST_F(Audio, aSourceHasOneVoiceWhichEndsWithItsObjectUnlessItRingsOut) {
    source("horn").play();
    source("horn").play();
    source("pop").play();
    // The second play replaced the first, or the multiset would hold two horns.
    EXPECT_EQ(heard(), (Names{"horn", "menu", "pop"}));

    for (const char* name : {"horn", "pop", "Music"}) source(name).object().hide();
    // A hidden object starts nothing.
    source("horn").play();
    EXPECT_EQ(heard(), Names{"pop"});
    EXPECT_FALSE(source("Music").isPlaying());

    source("Music").object().show();
    engine.start("tests/audio");
    // One menu, not two: the old scene's voice ended with it, while the pop was not stopped.
    EXPECT_EQ(heard(), (Names{"menu", "pop"}));
}

}  // namespace
}  // namespace tt

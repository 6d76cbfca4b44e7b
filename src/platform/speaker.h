#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tt {

// Sound out. The game never asks it anything, so it plays the same with or without a sound card.
class Speaker {
public:
    // One playing of one file. A voice that has ended may still be adjusted or stopped, to no effect.
    using Voice = std::uint32_t;
    static constexpr Voice kNoVoice = 0;

    struct Tone {
        float volume = 1;  // 0 to 1
        float pitch = 1;   // 2 is an octave up, and twice as fast

        bool operator==(const Tone&) const = default;
    };

    virtual ~Speaker() = default;

    // Starts an Ogg Vorbis file.
    virtual Voice play(const std::filesystem::path& file, bool loop, Tone tone) = 0;
    virtual void adjust(Voice voice, Tone tone) = 0;
    virtual void stop(Voice voice) = 0;

    // For as long as the game is in the background.
    virtual void setMuted(bool muted) = 0;

    // Keeps long tunes flowing. The main loop calls it once for every picture it draws.
    virtual void pump() = 0;
};

// For tests, tools and machines with no sound device.
class SilentSpeaker : public Speaker {
public:
    Voice play(const std::filesystem::path&, bool, Tone) override { return kNoVoice; }
    void adjust(Voice, Tone) override {}
    void stop(Voice) override {}
    void setMuted(bool) override {}
    void pump() override {}
};

// The device's own speaker, or a silent one where it has none.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace tt

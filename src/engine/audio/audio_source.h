#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "platform/speaker.h"

namespace tt {

class Registry;

// Plays one clip at a time, whatever the time scale. It falls silent when it is hidden, disabled or
// destroyed, and does not play while it is.
class AudioSource : public Component {
public:
    Sound clip;  // a change of this or of `loop` holds from the next play()
    bool loop = false;
    bool playOnShow = false;
    bool ringsOut = false;  // a clip that does not loop outlasts its object, as a button's pop must

    void describe(Schema& schema) override;

    void play();  // from the beginning
    void playIfSilent();
    void stop();
    // Counted in frames from the clip's length, so it is the same with no sound device.
    bool isPlaying() const;

    float volume() const { return tone_.volume; }
    float pitch() const { return tone_.pitch; }
    void setVolume(float volume);
    void setPitch(float pitch);

private:
    void onEnable() override;
    void onDisable() override;
    float secondsLeft() const;

    Speaker::Tone tone_;
    Speaker::Voice voice_ = Speaker::kNoVoice;
    float left_ = 0;  // seconds of the clip still to play in frame `leftAt_`; infinite for a loop
    std::int64_t leftAt_ = 0;
};

void registerAudio(Registry& registry);

}  // namespace tt

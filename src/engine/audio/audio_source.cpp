/*
 * Plays a clip through the speaker and works out from frame counts alone when it ends. play()
 * notes how many seconds remain and in which frame, secondsLeft() takes off the frames since then,
 * and isPlaying() rests on that. The speaker is never asked whether a voice has finished.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/services.h"

namespace tt {
namespace {

// At a pitch of 0 a clip would never end.
constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::describe(Schema& schema) {
    FIELDS(clip, loop, playOnShow, ringsOut);
    schema.field("volume", tone_.volume);
    schema.field("pitch", tone_.pitch);
    HANDLERS(play, playIfSilent, stop, setVolume);
}

void AudioSource::play() {
    stop();
    if (!clip || !isEnabled() || !object().isActive()) return;
    voice_ = speaker().play(clip->file, loop, tone_);
    left_ = loop ? INFINITY : clip->seconds;
    leftAt_ = gameClock().frame();
}

void AudioSource::playIfSilent() {
    if (!isPlaying()) play();
}

void AudioSource::stop() {
    if (voice_ != Speaker::kNoVoice) speaker().stop(std::exchange(voice_, Speaker::kNoVoice));
    left_ = 0;
}

bool AudioSource::isPlaying() const {
    return secondsLeft() > 0;
}

void AudioSource::setVolume(float volume) {
    tone_.volume = std::clamp(volume, 0.0f, 1.0f);
    speaker().adjust(voice_, tone_);
}

void AudioSource::setPitch(float pitch) {
    // The time already played ran at the old pitch, so it is settled before the new one counts. A
    // 3 second clip doubled in pitch after 60 frames has 2 seconds left, which then take 60
    // frames.
    left_ = secondsLeft();
    leftAt_ = gameClock().frame();
    tone_.pitch = std::max(pitch, kLowestPitch);
    speaker().adjust(voice_, tone_);
}

void AudioSource::onEnable() {
    if (playOnShow) play();
}

void AudioSource::onDisable() {
    if (!ringsOut || std::isinf(left_)) stop();
}

float AudioSource::secondsLeft() const {
    return left_ - static_cast<float>(gameClock().frame() - leftAt_) * tone_.pitch / kFramesPerSecond;
}

void registerAudio(Registry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace tt

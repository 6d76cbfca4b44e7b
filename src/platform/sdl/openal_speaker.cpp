/*
 * Plays sound files through OpenAL, with a Channel around one source for each voice.
 * OpenAlSpeaker::play() either fills a buffer in kept_, which later plays of the same file share,
 * or hands a long file to the channel as a stream. pump() has to be called regularly: it refills
 * streams and erases finished channels, after which their voice numbers match nothing.
 * openSpeaker() falls back on a SilentSpeaker when it gets no device or context.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <optional>
#include <span>

#include "platform/sdl/hush.h"
#include "platform/sdl/vorbis_file.h"
#include "platform/speaker.h"

namespace tt {
namespace {

// Shorter clips are decoded once and kept; longer ones are decoded as they play.
constexpr int kStreamAboveSeconds = 8;
// A stream stays a second and a half ahead, enough to play through a scene load.
constexpr int kStreamBuffers = 6;
// A buffer holds a quarter of a second, so six make the second and a half. At 44100 Hz one read
// asks for 11025 samples.
constexpr int kBuffersPerSecond = 4;

void fill(ALuint buffer, const VorbisFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.rate());
}

// One OpenAL source, playing either a kept buffer or a stream.
class Channel {
public:
    explicit Channel(Speaker::Tone tone) {
        alGenSources(1, &source_);
        adjust(tone);
    }
    // A copy would delete the same source and buffers a second time.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        // The source goes first, because OpenAL refuses to delete a buffer still attached to one.
        // Only a stream's buffers belong to the channel; a kept one is the speaker's.
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        if (stream_) alDeleteBuffers(kStreamBuffers, buffers_.data());
    }

    void play(ALuint buffer, bool loop) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source_, AL_LOOPING, loop);
        alSourcePlay(source_);
    }

    void stream(VorbisFile file, bool loop) {
        stream_ = std::move(file);
        // Looping is left to queue(): with AL_LOOPING set, no buffer would ever count as processed
        // and be refilled.
        loopsStream_ = loop;
        alGenBuffers(kStreamBuffers, buffers_.data());
        for (const ALuint buffer : buffers_) queue(buffer);
        alSourcePlay(source_);
    }

    void adjust(Speaker::Tone tone) {
        alSourcef(source_, AL_GAIN, tone.volume);
        alSourcef(source_, AL_PITCH, tone.pitch);
    }

    // Refills a stream's spent buffers. False once everything has been heard.
    bool pump() {
        // Asked first: a source that ran dry during the refill would play its old buffers again.
        const bool playing = read(AL_SOURCE_STATE) == AL_PLAYING;
        // A kept clip has nothing to refill and is over when its source stops.
        if (!stream_) return playing;

        for (int spent = read(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            queue(buffer);
        }
        // Nothing is queued once the file has run out and its last buffer has been played.
        if (read(AL_BUFFERS_QUEUED) == 0) return false;
        // The source ran dry before this refill, so it must be started again to play the new
        // buffers.
        if (!playing) alSourcePlay(source_);
        return true;
    }

private:
    ALint read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void queue(ALuint buffer) {
        const int count = stream_->rate() / kBuffersPerSecond;
        auto samples = stream_->read(count);
        // A loop rewinds when the file gives nothing more, and tries once again.
        if (samples.empty() && loopsStream_) {
            stream_->rewind();
            samples = stream_->read(count);
        }
        // A buffer without samples stays out of the queue, which is how pump() comes to see the
        // end.
        if (samples.empty()) return;
        fill(buffer, *stream_, samples);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    ALuint source_ = 0;
    std::optional<VorbisFile> stream_;
    bool loopsStream_ = false;
    std::array<ALuint, kStreamBuffers> buffers_{};
};

class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
    }

    ~OpenAlSpeaker() override {
        // Channels go before the kept buffers their sources may be using, and both go while the
        // context is still current.
        channels_.clear();
        for (const auto& [file, buffer] : kept_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Voice play(const std::filesystem::path& file, bool loop, Tone tone) override {
        if (!kept_.contains(file)) {
            VorbisFile vorbis(file);
            if (!vorbis) return kNoVoice;
            // At 44100 Hz, a clip of more than 352800 samples is streamed.
            if (vorbis.length() > kStreamAboveSeconds * vorbis.rate()) {
                openChannel(tone).stream(std::move(vorbis), loop);
                return lastVoice_;
            }
            alGenBuffers(1, &kept_[file]);
            fill(kept_[file], vorbis, vorbis.read(vorbis.length()));
        }
        openChannel(tone).play(kept_[file], loop);
        return lastVoice_;
    }

    void adjust(Voice voice, Tone tone) override {
        if (const auto found = channels_.find(voice); found != channels_.end()) found->second.adjust(tone);
    }

    // Erasing the channel runs its destructor, which stops the source; an unknown voice does
    // nothing.
    void stop(Voice voice) override { channels_.erase(voice); }

    // Muting at the listener leaves sources running and their own volumes untouched, so sounds
    // return at the point they have reached.
    void setMuted(bool muted) override { alListenerf(AL_GAIN, muted ? 0.0f : 1.0f); }

    void pump() override {
        for (auto it = channels_.begin(); it != channels_.end();) {
            it = it->second.pump() ? std::next(it) : channels_.erase(it);
        }
    }

private:
    // The channel is built inside the map because it cannot be copied. Counting up first keeps the
    // first voice apart from kNoVoice.
    Channel& openChannel(Tone tone) { return channels_.try_emplace(++lastVoice_, tone).first->second; }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::filesystem::path, ALuint> kept_;
    std::map<Voice, Channel> channels_;
    Voice lastVoice_ = kNoVoice;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
    const Hush hush;
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) {
            return std::make_unique<OpenAlSpeaker>(device, context);
        }
        // No speaker has taken the device over yet, so it is closed here.
        alcCloseDevice(device);
    }
    return std::make_unique<SilentSpeaker>();
}

}  // namespace tt

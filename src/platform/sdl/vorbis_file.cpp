/*
 * Decodes through a stb_vorbis handle that closes itself: the constructor opens it and copies the
 * stream's figures, read() moves on through the file and rewind() starts it again.
 */
#include "platform/sdl/vorbis_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tt {

VorbisFile::VorbisFile(const std::filesystem::path& file)
    : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!decoder_) return;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_.get());
    channels_ = info.channels;
    rate_ = static_cast<int>(info.sample_rate);
    length_ = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder_.get()));
}

std::vector<std::int16_t> VorbisFile::read(int count) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count * channels_));
    const int got = stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels_, samples.data(),
                                                             count * channels_);
    // The decoder counts samples per channel: a stereo read of 1000 that gets 300 keeps 600
    // values.
    samples.resize(static_cast<std::size_t>(got * channels_));
    return samples;
}

void VorbisFile::rewind() {
    stb_vorbis_seek_start(decoder_.get());
}

}  // namespace tt

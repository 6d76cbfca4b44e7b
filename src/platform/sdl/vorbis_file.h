#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace tt {

// Decodes an Ogg Vorbis file piece by piece.
class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file);

    // False when the file is missing or is not Ogg Vorbis; nothing else may be called then.
    explicit operator bool() const { return decoder_ != nullptr; }

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    int length() const { return length_; }  // samples per channel

    // The next `count` samples of each channel, interleaved; fewer at the end, none after it.
    std::vector<std::int16_t> read(int count);
    void rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int channels_ = 0;
    int rate_ = 0;
    int length_ = 0;
};

}  // namespace tt

#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tt {

enum class PngEffort { Quick = 2, Small = 9 };  // the values are compression levels

struct PngImage {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> pixels;  // rows from the top: RGBA, or one index each if there is a palette
    std::span<const std::uint8_t> palette;  // RGBA
};

// Several times faster than stb's writer, and able to write palettes.
std::string encodePng(const PngImage& image, PngEffort effort);

}  // namespace tt

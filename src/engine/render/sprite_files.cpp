// Sprites from and to picture files, which may come from anywhere.
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sheet_file.h"
#include "engine/render/sprite.h"

namespace tt {
namespace {

void append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

// Calls share(to, from, weight) for each of `to` parts of a row and each of `from` parts that it covers, with
// the share of it that each covers.
template <class Share>
void eachShare(int from, int to, Share share) {
    const double ratio = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * ratio, end = begin + ratio;
        for (int j = int(begin); j < from && j < end; ++j) {
            share(i, j, static_cast<float>((std::min(end, j + 1.0) - std::max(begin, double(j))) / ratio));
        }
    }
}

// Each pixel of the result is the mean of the part of the picture that it covers. Colours are weighed by
// their alpha, so that a clear pixel lends its neighbour no colour.
Pixels shrink(const Pixels& from, int width, int height) {
    std::vector<float> across(std::size_t(width) * from.height * 4);
    for (int y = 0; y < from.height; ++y) {
        const std::uint8_t* row = &from.rgba[std::size_t(y) * from.width * 4];
        float* into = &across[std::size_t(y) * width * 4];
        eachShare(from.width, width, [&](int to, int at, float weight) {
            const std::uint8_t* pixel = row + std::size_t(at) * 4;
            const float alpha = pixel[3] * weight;
            for (int i = 0; i < 3; ++i) into[to * 4 + i] += pixel[i] * alpha;
            into[to * 4 + 3] += alpha;
        });
    }
    std::vector<float> down(std::size_t(width) * height * 4);
    eachShare(from.height, height, [&](int to, int at, float weight) {
        const float* row = &across[std::size_t(at) * width * 4];
        float* into = &down[std::size_t(to) * width * 4];
        for (int i = 0; i < width * 4; ++i) into[i] += row[i] * weight;
    });

    Pixels pixels{width, height, std::vector<std::uint8_t>(down.size())};
    for (std::size_t at = 0; at < down.size(); at += 4) {
        const float alpha = down[at + 3];
        for (int i = 0; i < 3; ++i) {
            pixels.rgba[at + i] =
                alpha > 0 ? static_cast<std::uint8_t>(std::lround(down[at + i] / alpha)) : 0;
        }
        pixels.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(alpha));
    }
    return pixels;
}

// What was made into the sprite, without the margin that it was given.
Pixels unframed(const Pixels& framed) {
    Pixels pixels{framed.width - 2 * kSpriteMargin, framed.height - 2 * kSpriteMargin, {}};
    if (pixels.width <= 0 || pixels.height <= 0) return {};
    pixels.rgba.reserve(std::size_t(pixels.width) * pixels.height * 4);
    for (int y = kSpriteMargin; y < framed.height - kSpriteMargin; ++y) {
        const auto row = framed.rgba.begin() + (std::ptrdiff_t(y) * framed.width + kSpriteMargin) * 4;
        pixels.rgba.insert(pixels.rgba.end(), row, row + std::ptrdiff_t(pixels.width) * 4);
    }
    return pixels;
}

}  // namespace

Sprite Sprite::fromFileBytes(std::string name, std::string_view bytes) {
    const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Pixels pixels;
    if (!isPictureFile(bytes) ||
        !stbi_info_from_memory(file, length, &pixels.width, &pixels.height, nullptr) ||
        std::max(pixels.width, pixels.height) > kLongestFileSide) {
        return {};
    }
    stbi_uc* rgba =
        stbi_load_from_memory(file, length, &pixels.width, &pixels.height, nullptr, STBI_rgb_alpha);
    if (!rgba) return {};
    pixels.rgba.assign(rgba, rgba + std::size_t(pixels.width) * pixels.height * 4);
    stbi_image_free(rgba);
    return fromPixels(std::move(name), pixels);
}

// The decoder knows more formats, and would take almost any bytes for one of them.
bool Sprite::isPictureFile(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

std::string Sprite::toJpeg(int quality) const {
    const Pixels pixels = unframed(decode());
    if (pixels.rgba.empty()) return {};

    std::vector<std::uint8_t> rgb(std::size_t(pixels.width) * pixels.height * 3);
    std::uint8_t* to = rgb.data();
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        const std::uint8_t* from = &pixels.rgba[at];
        for (int i = 0; i < 3; ++i) *to++ = static_cast<std::uint8_t>(255 - (255 - from[i]) * from[3] / 255);
    }
    std::string file;
    stbi_write_jpg_to_func(append, &file, pixels.width, pixels.height, 3, rgb.data(), quality);
    return file;
}

Sprite Sprite::fittedWithin(Vec2 most) const {
    const int across = width() - 2 * kSpriteMargin, down = height() - 2 * kSpriteMargin;
    const float scale = std::min({1.0f, most.x / float(across), most.y / float(down)});
    if (across <= 0 || down <= 0 || scale >= 1) return *this;

    const Pixels shrunk = shrink(unframed(decode()), std::max(1, int(std::lround(across * scale))),
                                 std::max(1, int(std::lround(down * scale))));
    return fromPixels(name(), shrunk, density() * kPixelsPerUnit);
}

}  // namespace tt

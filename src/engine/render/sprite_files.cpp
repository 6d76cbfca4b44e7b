// Sprites from and to picture files, which may come from anywhere.
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/render/sheet_file.h"
#include "engine/render/sprite.h"

namespace tt {
namespace {

constexpr int kJpegQuality = 75;

// The decoder knows more formats, and would take almost any bytes for one of them.
bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

void append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Sprite Sprite::fromFileBytes(std::string name, std::string_view bytes) {
    const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Pixels pixels;
    if (!isPngOrJpeg(bytes) || !stbi_info_from_memory(file, length, &pixels.width, &pixels.height, nullptr) ||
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

std::string Sprite::toJpeg() const {
    const Pixels pixels = decode();
    const int across = pixels.width - 2 * kSpriteMargin, down = pixels.height - 2 * kSpriteMargin;
    if (across <= 0 || down <= 0) return {};

    std::vector<std::uint8_t> rgb(std::size_t(across) * down * 3);
    std::uint8_t* to = rgb.data();
    for (std::size_t y = kSpriteMargin; y < std::size_t(down + kSpriteMargin); ++y) {
        const std::uint8_t* from = &pixels.rgba[(y * pixels.width + kSpriteMargin) * 4];
        for (int x = 0; x < across; ++x, from += 4) {
            for (int i = 0; i < 3; ++i)
                *to++ = static_cast<std::uint8_t>(255 - (255 - from[i]) * from[3] / 255);
        }
    }
    std::string file;
    stbi_write_jpg_to_func(append, &file, across, down, 3, rgb.data(), kJpegQuality);
    return file;
}

}  // namespace tt

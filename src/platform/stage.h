#pragma once

#include <algorithm>

namespace tt {

// Everything is laid out on a 16:9 stage of this many pixels, whatever the screen has.
constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 720;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Where the stage lies on a screen: as large as fits, in the middle, with `roomAbove` stage pixels kept free
// above it.
inline PixelRect fitStage(PixelSize screen, int roomAbove = 0) {
    const int tall = kStageHeight + roomAbove;
    const int width = std::clamp(screen.height * kStageWidth / tall, 1, std::max(screen.width, 1));
    const int box = std::clamp(screen.width * tall / kStageWidth, 1, std::max(screen.height, 1));
    const int height = std::max(box * kStageHeight / tall, 1);
    return {(screen.width - width) / 2, (screen.height - box) / 2 + box - height, width, height};
}

}  // namespace tt

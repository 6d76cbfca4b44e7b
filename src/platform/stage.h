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

// Where the stage lies on a screen: as large as fits, in the middle.
inline PixelRect fitStage(PixelSize screen) {
    const int width = std::clamp(screen.height * kStageWidth / kStageHeight, 1, std::max(screen.width, 1));
    const int height = std::clamp(screen.width * kStageHeight / kStageWidth, 1, std::max(screen.height, 1));
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

}  // namespace tt

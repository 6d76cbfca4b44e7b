#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "engine/core/math.h"

namespace tt {

inline constexpr int kSpriteMargin = 1;  // clear pixels, so that smoothing does not cut the edge

// One sprite as the bake ships it. A .sheet file is a run of these: a line of text, then the PNG.
struct BakedSprite {
    std::string id;
    int width = 0;  // pixels, with the margin
    int height = 0;
    float pivotX = 0;  // pixels from the top left corner
    float pivotY = 0;
    float pixelsPerUnit = kPixelsPerUnit;
    bool tiles = false;
    std::string png;
};

inline std::ostream& operator<<(std::ostream& out, const BakedSprite& sprite) {
    out.precision(9);
    return out << sprite.id << ' ' << sprite.width << ' ' << sprite.height << ' ' << sprite.pivotX << ' '
               << sprite.pivotY << ' ' << sprite.pixelsPerUnit << ' ' << sprite.tiles << ' '
               << sprite.png.size() << '\n'
               << sprite.png;
}

inline std::istream& operator>>(std::istream& in, BakedSprite& sprite) {
    std::streamsize size = 0;
    in >> sprite.id >> sprite.width >> sprite.height >> sprite.pivotX >> sprite.pivotY >>
        sprite.pixelsPerUnit >> sprite.tiles >> size;
    if (!in.ignore()) return in;
    sprite.png.resize(size);
    return in.read(sprite.png.data(), size);
}

}  // namespace tt

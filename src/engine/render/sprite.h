#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tt {

class Field;

// Rows from the top, four bytes a pixel, alpha not premultiplied.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture with a pivot. It is a handle, cheap to copy; an empty one has no name, size or pixels.
class Sprite {
public:
    Sprite() = default;

    // For a picture that was not baked, such as a downloaded one. Its pivot is its middle.
    static Sprite fromPixels(std::string name, const Pixels& pixels, float pixelsPerUnit = 100);
    // The same from the bytes of a PNG or JPEG file; empty if they are neither, or a side is too long.
    static Sprite fromFileBytes(std::string name, std::string_view bytes);
    static bool isPictureFile(std::string_view bytes);  // PNG or JPEG, by its first bytes
    static constexpr int kLongestFileSide = 2048;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Shared by copies and never used for another sprite: a key for caches. 0 when empty.
    std::uint32_t id() const;
    const std::string& name() const;

    // What is painted, in world units around the pivot, y up.
    Rect bounds() const;
    // What decode()'s pixels cover: bounds() and a clear margin of one pixel.
    Rect pixelBounds() const;
    // Whether it repeats sideways. If so, it has no margin left or right.
    bool tiles() const;
    // Baked pixels for each px of the drawing, of which a world unit has 100.
    float density() const;

    int width() const;  // in pixels, with the margin
    int height() const;
    Pixels decode() const;
    // The bytes of a file, of a quality from 1 to 100; what is clear comes out white.
    std::string toJpeg(int quality = 75) const;
    // Itself if it fits within so many pixels across and down; else a copy shrunk to fit, in the same shape.
    Sprite fittedWithin(Vec2 most) const;

private:
    friend class SpriteLibrary;
    struct Data;

    explicit Sprite(Data data);
    const Data& data() const;

    std::shared_ptr<const Data> data_;
};

// The baked sprites, by name: "fleet/dump_truck/bed". A sheet is read when it is first asked for.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::string contentFolder);

    // Empty if there is no such sprite.
    Sprite find(std::string_view name);

private:
    using Sheet = std::map<std::string, Sprite, std::less<>>;

    Sheet read(const std::string& sheetName) const;

    std::string contentFolder_;
    std::map<std::string, Sheet, std::less<>> sheets_;
};

void read(const Field& field, Sprite& out);  // by its name, or null for none

}  // namespace tt

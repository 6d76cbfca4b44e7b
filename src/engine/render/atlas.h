#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/surface.h"

namespace tt {

// Rows from the top, with colours multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> texels;
};

// Where a picture lies in a texture. Around it is one texel that is clear, or carries a tile's other side.
struct Patch {
    Texture* texture = nullptr;
    Vec2 topLeft{};  // texture coordinates
    Vec2 size{};
    Vec2 fringe{};  // how far its soft edge reaches beyond it, as a fraction of the picture
    // The parts of the picture that are not clear (0 to 1, y up), where drawing only those saves much.
    std::shared_ptr<const std::vector<Rect>> pieces;
    // Rows that shade evenly from one colour to the next, between the centres of their first and last.
    struct Shade {
        float bottom, top;  // 0 is the bottom of the picture, 1 its top
        Rgba lower, upper;
    };
    // Where every row of texels is one colour, the shades that make it up from the bottom: software drawing
    // fills plain colour far faster than it samples a texture.
    std::shared_ptr<const std::vector<Shade>> shades;
    bool opaque = false;  // every texel
};

// Keeps pictures on a few large textures, so that a whole scene needs few draw calls. A sprite is decoded
// when it is first drawn, and halved until it is no finer than the screen can show.
class Atlas {
public:
    explicit Atlas(Surface& surface);
    ~Atlas();

    // `pixelsAcross` is the size of the sprite's bounds on the screen.
    const Patch& find(const Sprite& sprite, Vec2 pixelsAcross);
    // A speck of solid white, for plain colours.
    const Patch& white();
    Patch add(const Bitmap& bitmap, bool tiles = false);

    void endFrame();
    // Forgets every picture.
    void clear();

private:
    static constexpr int kLevels = 5;

    struct Page;
    struct Decoded {
        Bitmap bitmap;
        int framesLeft = 0;
    };

    Patch load(const Sprite& sprite, int level);
    std::pair<Page*, PixelRect> reserve(PixelSize size);

    Surface& surface_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::uint32_t, std::array<Patch, kLevels>> sprites_;
    std::unordered_map<std::uint32_t, Decoded> decoded_;
    Patch white_;
};

}  // namespace tt

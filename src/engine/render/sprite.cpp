/*
 * Makes sprites from baked sheets or raw pixels; each is a handle to one constant record that its
 * copies share. A lookup splits the name at its last slash, reads that whole sheet on first use
 * and keeps it, so later lookups only search maps. A baked PNG stays compressed in the record, and
 * each call to decode() unpacks it again. Sizes and bounds come from the numbers stored beside it,
 * so asking for them decodes nothing.
 */
#include "engine/render/sprite.h"

#include <stb_image.h>

#include <atomic>
#include <fstream>

#include "engine/render/sheet_file.h"

namespace tt {
namespace {

// The count starts at 1, which leaves 0 for the empty sprite, and it is atomic so that two threads
// cannot draw the same number.
std::uint32_t nextId() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

Pixels withMargin(const Pixels& pixels) {
    Pixels wider{pixels.width + 2 * kSpriteMargin, pixels.height + 2 * kSpriteMargin};
    // The resize fills the frame with zeros, which are clear pixels, so only the picture's rows
    // need copying. A 2 by 2 picture becomes 4 by 4, and its first pixel lands at byte (1 * 4 + 1)
    // * 4 = 20.
    wider.rgba.resize(std::size_t(wider.width) * wider.height * 4);
    for (std::size_t y = 0; y < std::size_t(pixels.height); ++y) {
        std::copy_n(pixels.rgba.data() + y * pixels.width * 4, pixels.width * 4,
                    &wider.rgba[((y + kSpriteMargin) * wider.width + kSpriteMargin) * 4]);
    }
    return wider;
}

}  // namespace

struct Sprite::Data {
    std::uint32_t id = 0;
    std::string name;
    BakedSprite baked;
    Pixels pixels;  // only where there is no PNG

    // The picture's rectangle, less a border given in pixels.
    Rect inset(Vec2 border) const {
        // The pivot is measured down from the top but y runs up here, so the bottom edge is pivotY
        // - height. A 102 by 52 picture with its pivot at (51, 26) and 100 pixels per unit spans
        // -0.51 to 0.51 across, or -0.5 to 0.5 with a border of 1.
        const Vec2 bottomLeft(-baked.pivotX, baked.pivotY - baked.height);
        return {(bottomLeft + border) / baked.pixelsPerUnit,
                (bottomLeft + Vec2(baked.width, baked.height) - border) / baked.pixelsPerUnit};
    }
};

Sprite::Sprite(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Sprite Sprite::fromPixels(std::string name, const Pixels& pixels, float pixelsPerUnit) {
    Pixels framed = withMargin(pixels);
    const BakedSprite shape{.width = framed.width,
                            .height = framed.height,
                            .pivotX = framed.width / 2.0f,
                            .pivotY = framed.height / 2.0f,
                            .pixelsPerUnit = pixelsPerUnit};
    return Sprite(Data{nextId(), std::move(name), shape, std::move(framed)});
}

const Sprite::Data& Sprite::data() const {
    // Empty sprites answer from this blank record, so the getters need no null check.
    static const Data kNothing;
    return data_ ? *data_ : kNothing;
}

std::uint32_t Sprite::id() const {
    return data().id;
}

const std::string& Sprite::name() const {
    return data().name;
}

Rect Sprite::bounds() const {
    return data_ ? data_->inset({tiles() ? 0 : kSpriteMargin, kSpriteMargin}) : Rect{};
}

Rect Sprite::pixelBounds() const {
    return data().inset({0, 0});
}

bool Sprite::tiles() const {
    return data().baked.tiles;
}

float Sprite::density() const {
    return data().baked.pixelsPerUnit / kPixelsPerUnit;
}

int Sprite::width() const {
    return data().baked.width;
}

int Sprite::height() const {
    return data().baked.height;
}

Pixels Sprite::decode() const {
    const std::string& png = data().baked.png;
    if (png.empty()) return data().pixels;

    // A damaged picture comes out clear, so that the game can go on.
    Pixels pixels{width(), height(), std::vector<std::uint8_t>(std::size_t(width()) * height() * 4)};
    int foundWidth = 0, foundHeight = 0;
    stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()),
                                          &foundWidth, &foundHeight, nullptr, STBI_rgb_alpha);
    // The copy's length comes from the baked size, so a PNG of another size must not get this far:
    // a smaller one would be read past its end.
    if (rgba && foundWidth == width() && foundHeight == height()) {
        std::copy_n(rgba, pixels.rgba.size(), pixels.rgba.data());
    }
    stbi_image_free(rgba);
    return pixels;
}

SpriteLibrary::SpriteLibrary(std::string contentFolder) : contentFolder_(std::move(contentFolder)) {}

Sprite SpriteLibrary::find(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};

    const std::string sheetName(name.substr(0, slash));
    // A sheet that cannot be opened is kept as an empty map, so its file is tried once and not on
    // every lookup.
    const auto [sheet, isNew] = sheets_.try_emplace(sheetName);
    if (isNew) sheet->second = read(sheetName);

    const auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? Sprite() : sprite->second;
}

SpriteLibrary::Sheet SpriteLibrary::read(const std::string& sheetName) const {
    Sheet sheet;
    std::ifstream file(contentFolder_ + "/art/" + sheetName + ".sheet", std::ios::binary);
    // Reading ends at the first record that fails, be it the end of the file or a broken one, and
    // keeps the sprites before it.
    for (BakedSprite baked; file >> baked;) {
        const std::string name = sheetName + "/" + baked.id;
        sheet[name] = Sprite(Sprite::Data{nextId(), name, baked});
    }
    return sheet;
}

}  // namespace tt

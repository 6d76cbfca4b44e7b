/*
 * Decodes sprites, halves them to suit their size on the screen and packs them onto shared
 * textures. `find` picks a level and returns its patch; where that has no texture yet, `load`
 * takes the decoded bitmap, shrinks it and passes it to `add`, which frames it, reserves room on a
 * page and writes it there. `load` also examines the full bitmap for clear cells, plain rows and
 * opacity, which the patch carries as shortcuts for drawing. `endFrame` ages the decoded bitmaps,
 * and `clear` gives the room of all earlier patches away, so none may be used after it.
 */
#include "engine/render/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace tt {
namespace {

constexpr int kPageSide = 2048;
constexpr PixelSize kPageSize{kPageSide, kPageSide};
// A picture that would crowd a page gets a texture of its own.
constexpr int kLargestShared = kPageSide * kPageSide / 5;
constexpr int kBorder = 1;
// A sprite that grows or shrinks passes through several sizes; it is not decoded anew for each.
constexpr int kFramesKeptDecoded = 20;

// Drops a margin one pixel wide. A tiling sprite loses it only above and below, since its sides
// must meet: 100 by 50 gives 98 by 48, or 100 by 48 if it tiles.
PixelSize paintedSize(const Sprite& sprite) {
    return {std::max(sprite.width() - (sprite.tiles() ? 0 : 2), 0), std::max(sprite.height() - 2, 0)};
}

// The sprite's pixels without their clear margin.
Bitmap decode(const Sprite& sprite) {
    const Pixels pixels = sprite.decode();
    const auto [width, height] = paintedSize(sprite);
    Bitmap bitmap{width, height, std::vector<Rgba>(static_cast<std::size_t>(width * height))};
    // With other dimensions the row offsets below would not fit the data, so the picture stays as
    // it was made, wholly clear.
    if (pixels.width != sprite.width() || pixels.height != sprite.height()) return bitmap;

    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &pixels.rgba[sizeof(Rgba) * ((y + 1) * pixels.width + !sprite.tiles())];
        std::memcpy(bitmap.texels.data() + y * width, row, sizeof(Rgba) * width);
    }
    // Multiplying by alpha keeps the colour of clear texels out of later averages. Adding 127
    // rounds to the nearest: 200 at alpha 128 is 25727 / 255, which gives 100.
    for (Rgba& texel : bitmap.texels) {
        const unsigned alpha = texel[3];
        if (alpha == 255) continue;
        const auto dimmed = [&](int i) { return static_cast<std::uint8_t>((texel[i] * alpha + 127) / 255); };
        texel = alpha == 0 ? Rgba{} : Rgba{dimmed(0), dimmed(1), dimmed(2), texel[3]};
    }
    return bitmap;
}

// An odd last row or column counts twice.
Bitmap halved(const Bitmap& from) {
    Bitmap half{(from.width + 1) / 2, (from.height + 1) / 2};
    half.texels.resize(static_cast<std::size_t>(half.width * half.height));
    for (int y = 0; y < half.height; ++y) {
        const Rgba* upper = from.texels.data() + 2 * y * from.width;
        const Rgba* lower = 2 * y + 1 < from.height ? upper + from.width : upper;
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, from.width - 1);
            for (int i = 0; i < 4; ++i) {
                // Colours already carry their alpha, so a plain average is right. Adding 2 rounds
                // to the nearest: 255 three times and one 0 give 767 / 4, which is 191.
                const int sum = upper[left][i] + upper[right][i] + lower[left][i] + lower[right][i];
                half.texels[y * half.width + x][i] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// The frame keeps a texture filter at the picture's edge from reaching its neighbour on the page.
// A tile's frame repeats the opposite column, so that copies side by side join without a seam.
Bitmap bordered(const Bitmap& from, bool tiles) {
    Bitmap framed{from.width + 2 * kBorder, from.height + 2 * kBorder};
    framed.texels.resize(static_cast<std::size_t>(framed.width * framed.height));
    for (int y = 0; y < from.height && from.width > 0; ++y) {
        const Rgba* source = &from.texels[y * from.width];
        Rgba* row = &framed.texels[(y + kBorder) * framed.width + kBorder];
        std::copy_n(source, from.width, row);
        if (!tiles) continue;
        row[-1] = source[from.width - 1];
        row[from.width] = source[0];
    }
    return framed;
}

// Software drawing pays for every pixel of a quad, clear or not, so a picture with much clear space around
// its shape is drawn as the rows of cells that hold some of it. `reach` is how far a texel spreads, in
// pixels, once halved and filtered.
std::shared_ptr<const std::vector<Rect>> piecesOf(const Bitmap& bitmap, int reach) {
    constexpr int kCellsAcross = 12, kSmallestCell = 16;
    constexpr float kWorthIt = 0.8f;  // of the whole area, at most
    const int width = bitmap.width, height = bitmap.height;
    // Up to twelve cells each way, but none planned smaller than 16 pixels: a width of 600 gives
    // twelve of 50, a width of 100 gives seven of 16, the last of them cut short.
    const int cellWidth = std::max(kSmallestCell, (width + kCellsAcross - 1) / kCellsAcross);
    const int cellHeight = std::max(kSmallestCell, (height + kCellsAcross - 1) / kCellsAcross);
    const int columns = (width + cellWidth - 1) / cellWidth, rows = (height + cellHeight - 1) / cellHeight;
    if (columns < 2 && rows < 2) return nullptr;

    std::vector<char> filled(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < height; ++y) {
        const Rgba* row = &bitmap.texels[static_cast<std::size_t>(y * width)];
        // A texel fills every cell within `reach`, or soft edges would be cut off at a cell's
        // border: at x 49, with a reach of 8 and cells 50 wide, it fills columns 0 and 1.
        const int top = std::max(y - reach, 0) / cellHeight,
                  bottom = std::min(y + reach, height - 1) / cellHeight;
        for (int x = 0; x < width; ++x) {
            if (row[x][3] == 0) continue;
            const int left = std::max(x - reach, 0) / cellWidth,
                      right = std::min(x + reach, width - 1) / cellWidth;
            for (int r = top; r <= bottom; ++r)
                std::fill(&filled[r * columns + left], &filled[r * columns + right] + 1, 1);
        }
    }

    // Runs of filled cells, a row at a time; a run the row above also had grows downwards.
    std::vector<Rect> pieces;
    std::vector<std::pair<int, int>> above;  // the runs of the row above, as columns
    std::vector<std::size_t> aboveIndex;     // and their pieces
    double area = 0;
    const auto across = [&](int column) { return std::min(column * cellWidth, width) / float(width); };
    const auto up = [&](int row) { return 1 - std::min(row * cellHeight, height) / float(height); };
    for (int r = 0; r < rows; ++r) {
        std::vector<std::pair<int, int>> runs;
        std::vector<std::size_t> index;
        for (int c = 0; c < columns;) {
            if (!filled[r * columns + c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && filled[r * columns + c]) ++c;
            runs.emplace_back(start, c);
            // Only the very same columns extend a piece: 2 to 5 under 2 to 5 moves its lower edge
            // down, while 2 to 6 starts a new one. Pieces never overlap, so no pixel is blended
            // twice.
            const auto same = std::find(above.begin(), above.end(), runs.back());
            if (same != above.end()) {
                index.push_back(aboveIndex[same - above.begin()]);
                pieces[index.back()].min.y = up(r + 1);
            } else {
                index.push_back(pieces.size());
                pieces.push_back({{across(start), up(r + 1)}, {across(c), up(r)}});
            }
            area += (across(c) - across(start)) * double(up(r) - up(r + 1));
        }
        above = std::move(runs);
        aboveIndex = std::move(index);
    }
    // A large picture that is wholly clear ends with an empty list, which differs from null: null
    // means that splitting was not worth it.
    if (area > kWorthIt) return nullptr;
    return std::make_shared<const std::vector<Rect>>(std::move(pieces));
}

// Rows no further than this from a straight shade between two others are taken as on it.
constexpr int kShadeLevels = 1;
// More shades than this, and it is not a wash but a picture.
constexpr std::size_t kMostShades = 16;

// Works greedily from the top: a shade is stretched while all rows between its ends stay close to
// their blend, and the next begins on the row where it stopped. Null means that some row has
// several colours, or that there are too many shades or too few rows.
std::shared_ptr<const std::vector<Patch::Shade>> shadesOf(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    if (width == 0 || height < 2) return nullptr;
    std::vector<Rgba> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const Rgba* row = &bitmap.texels[static_cast<std::size_t>(y * width)];
        if (!std::all_of(row, row + width, [&](const Rgba& texel) { return texel == row[0]; }))
            return nullptr;
        rows[y] = row[0];
    }
    const auto onLine = [&](int first, int last) {
        for (int y = first + 1; y < last; ++y) {
            const float t = float(y - first) / float(last - first);
            for (int i = 0; i < 4; ++i) {
                if (std::abs(blend(float(rows[first][i]), float(rows[last][i]), t) - rows[y][i]) >
                    kShadeLevels)
                    return false;
            }
        }
        return true;
    };
    // Measured at the centres of rows: of four, the top one lies at 0.875 and the bottom one at
    // 0.125.
    const auto up = [&](int y) { return 1 - (y + 0.5f) / float(height); };
    std::vector<Patch::Shade> shades;
    for (int first = 0; first + 1 < height;) {
        int last = first + 1;
        while (last + 1 < height && onLine(first, last + 1)) ++last;
        // The walk goes down but the list goes up, so each shade is put in front.
        shades.insert(shades.begin(), {up(last), up(first), rows[last], rows[first]});
        if (shades.size() > kMostShades) return nullptr;
        first = last;
    }
    return std::make_shared<const std::vector<Patch::Shade>>(std::move(shades));
}

void markPlain(const Bitmap& bitmap, Patch& patch) {
    const auto& texels = bitmap.texels;
    // Without the test for emptiness, `all_of` would call a picture with no texels opaque.
    patch.opaque = !texels.empty() && std::all_of(texels.begin(), texels.end(),
                                                  [](const Rgba& texel) { return texel[3] == 255; });
    patch.shades = shadesOf(bitmap);
}

}  // namespace

// A page must stay where it was made, because the packer keeps pointers into `nodes` and into
// itself; `pages_` therefore holds pointers. With as many nodes as the page is wide, stb_rect_pack
// need not round widths up.
struct Atlas::Page {
    Page(Surface& surface, PixelSize size)
        : size(size), texture(surface.makeTexture(size)), nodes(size.width) {
        wipe();
    }

    // Makes all the room free again. The texture keeps its old texels until new pictures are
    // written over them.
    void wipe() { stbrp_init_target(&packer, size.width, size.height, nodes.data(), size.width); }

    std::optional<PixelRect> reserve(PixelSize wanted) {
        stbrp_rect rect{.w = wanted.width, .h = wanted.height};
        if (!stbrp_pack_rects(&packer, &rect, 1)) return {};
        return PixelRect{rect.x, rect.y, rect.w, rect.h};
    }

    PixelSize size;
    std::unique_ptr<Texture> texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer;
};

Atlas::Atlas(Surface& surface) : surface_(surface) {}
Atlas::~Atlas() = default;

const Patch& Atlas::find(const Sprite& sprite, Vec2 pixelsAcross) {
    const auto [width, height] = paintedSize(sprite);
    // A level is too fine if the next one would still have a texel for each pixel both ways, or if
    // it would not fit a texture with its border and a texel for rounding. A picture 400 wide
    // shown 90 across passes 400 >= 180 and 400 >= 360 but not 400 >= 720, so it ends at level 2
    // with 100 texels.
    const auto isTooFine = [&, width = width, height = height](int level) {
        const int longestFitting = surface_.largestTexture() - 2 * kBorder - 1;
        return (width >= pixelsAcross.x * (2 << level) && height >= pixelsAcross.y * (2 << level)) ||
               std::max(width, height) >> level > longestFitting;
    };
    int level = 0;
    while (level + 1 < kLevels && isTooFine(level)) ++level;

    // The reference returned stays valid while other sprites are added, as an unordered_map does
    // not move its elements. A sprite that is not new is changing its size, so its bitmap is kept
    // for the next one.
    const auto [sizes, isNew] = sprites_.try_emplace(sprite.id());
    Patch& patch = sizes->second[level];
    if (patch.texture) return patch;
    patch = load(sprite, level);
    if (isNew) decoded_.erase(sprite.id());  // most never change their size
    return patch;
}

Patch Atlas::load(const Sprite& sprite, int level) {
    Decoded& whole = decoded_[sprite.id()];
    if (whole.bitmap.texels.empty()) whole.bitmap = decode(sprite);
    whole.framesLeft = kFramesKeptDecoded;
    // The reach is two texels of the chosen level, measured in full pixels: 16 at level 3. Pieces
    // are fractions of the picture, so those found on the full bitmap suit every level.
    const auto pieces = sprite.tiles() ? nullptr : piecesOf(whole.bitmap, 2 << level);
    if (level == 0) {
        Patch patch = add(whole.bitmap, sprite.tiles());
        patch.pieces = pieces;
        markPlain(whole.bitmap, patch);
        return patch;
    }

    // At level 2 a width of 401 becomes 201, then 101, which stands for 404 pixels; the patch is
    // then narrowed by 401 / 404 so that the picture is not squeezed.
    Bitmap small = halved(whole.bitmap);
    for (int i = 1; i < level; ++i) small = halved(small);
    Patch patch = add(small, sprite.tiles());
    // Halving rounds up; the picture proper ends a little sooner.
    patch.size *= Vec2(whole.bitmap.width, whole.bitmap.height) /
                  glm::max(Vec2(small.width << level, small.height << level), 1.0f);
    patch.pieces = pieces;
    markPlain(whole.bitmap, patch);
    return patch;
}

const Patch& Atlas::white() {
    if (!white_.texture) {
        constexpr int kSide = 3;
        constexpr Rgba kWhiteTexel{255, 255, 255, 255};
        static const auto whiteShade = std::make_shared<const std::vector<Patch::Shade>>(
            1, Patch::Shade{0, 1, kWhiteTexel, kWhiteTexel});
        white_ = add({kSide, kSide, std::vector(kSide * kSide, kWhiteTexel)});
        // The patch is a single point in the middle of the speck, with no size, so filtering there
        // finds only white and never the clear frame.
        white_ = {.texture = white_.texture,
                  .topLeft = white_.topLeft + white_.size / 2.0f,
                  .shades = whiteShade,
                  .opaque = true};
    }
    return white_;
}

// The patch leaves the frame out. Its fringe is half a texel, so 0.01 for a picture 50 wide; a
// tile has none at its sides, where the next copy goes on.
Patch Atlas::add(const Bitmap& bitmap, bool tiles) {
    const Bitmap framed = bordered(bitmap, tiles);
    const auto [page, area] = reserve({framed.width, framed.height});
    page->texture->write(area, framed.texels.data());

    const Vec2 pageSize(page->size.width, page->size.height), size(bitmap.width, bitmap.height);
    return {page->texture.get(), Vec2(area.x + kBorder, area.y + kBorder) / pageSize, size / pageSize,
            Vec2(tiles ? 0 : 0.5f, 0.5f) / glm::max(size, 1.0f)};
}

// Sizes include the border. 1000 by 800 is under the 838860 texels allowed and shares a page; 1000
// by 1000 does not.
std::pair<Atlas::Page*, PixelRect> Atlas::reserve(PixelSize size) {
    const bool shares =
        std::max(size.width, size.height) <= kPageSide && size.width * size.height <= kLargestShared;
    // The newest page first: what is drawn together tends to arrive together.
    for (auto page = pages_.rbegin(); shares && page != pages_.rend(); ++page) {
        if (const auto area = (*page)->reserve(size)) return {page->get(), *area};
    }
    pages_.push_back(std::make_unique<Page>(surface_, shares ? kPageSize : size));
    // This cannot fail: the page is new, and is either exactly this size or a shared one that is
    // large enough.
    return {pages_.back().get(), *pages_.back()->reserve(size)};
}

void Atlas::endFrame() {
    for (auto entry = decoded_.begin(); entry != decoded_.end();) {
        // Only `load` renews the count, so a bitmap goes at the twentieth call after its last use
        // there.
        entry = --entry->second.framesLeft > 0 ? std::next(entry) : decoded_.erase(entry);
    }
}

void Atlas::clear() {
    sprites_.clear();
    decoded_.clear();
    // The white speck must go too, since its place may be given to another picture.
    white_ = {};
    // Making a page takes longer than filling it, and every scene needs one.
    std::erase_if(pages_, [](const auto& page) { return page->size != kPageSize; });
    if (pages_.empty()) return;
    pages_.resize(1);
    pages_.front()->wipe();
}

}  // namespace tt

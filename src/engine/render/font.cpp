/*
 * Reads a TrueType file, measures text with it and draws its letters into the atlas on demand.
 * `glyph` rounds the wanted size up to one of a few, and keeps each letter at each size until
 * `clear`. stb_truetype reads the file's bytes in place, so `file_` must live unchanged as long as
 * `info_` is used.
 */
#include "engine/render/font.h"

#include <stb_truetype.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tt {
namespace {

// Letters come in a few sizes only, so that a text that swells does not fill the atlas.
int sizeToRaster(float pixelsPerEm) {
    // The sizes are 16, 24, 36, 54, 81, 121, 181, 271 and 406. At 40 pixels per em the loop looks
    // for 48 and stops at 54.
    constexpr int kSmallest = 16, kLargest = 400;
    int size = kSmallest;
    while (size < pixelsPerEm * 1.2f && size < kLargest) size += size / 2;
    return size;
}

}  // namespace

Font::Font(const std::string& file, Atlas& atlas) : atlas_(atlas), info_(std::make_unique<stbtt_fontinfo>()) {
    std::ifstream stream(file, std::ios::binary);
    file_.assign(std::istreambuf_iterator<char>(stream), {});
    if (file_.empty() || !stbtt_InitFont(info_.get(), file_.data(), 0)) {
        throw std::runtime_error("cannot read the font " + file);
    }
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
}

Font::~Font() = default;

float Font::advance(char32_t letter, char32_t next) const {
    int units = 0;
    stbtt_GetCodepointHMetrics(info_.get(), letter, &units, nullptr);
    // Kerning belongs to a pair, so the last letter of a line, with 0 after it, gets none.
    return emsPerUnit_ * (units + (next ? stbtt_GetCodepointKernAdvance(info_.get(), letter, next) : 0));
}

float Font::width(std::u32string_view line) const {
    float sum = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        sum += advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
    return sum;
}

float Font::capitalHeight() const {
    int top = 0;
    stbtt_GetCodepointBox(info_.get(), 'H', nullptr, nullptr, nullptr, &top);
    return emsPerUnit_ * top;
}

const Font::Glyph& Font::glyph(char32_t letter, float pixelsPerEm) {
    const int size = sizeToRaster(pixelsPerEm);
    // References to glyphs stay valid as others are added, because a map does not move its
    // elements.
    Glyph& glyph = glyphs_[{letter, size}];
    if (glyph.patch.texture) return glyph;

    Bitmap bitmap;
    int left = 0, top = 0;
    const float scale = emsPerUnit_ * size;
    unsigned char* cover = stbtt_GetCodepointBitmap(info_.get(), scale, scale, letter, &bitmap.width,
                                                    &bitmap.height, &left, &top);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
        // Coverage in all four channels is white already multiplied by its alpha, as a Bitmap
        // requires.
        bitmap.texels.push_back({cover[i], cover[i], cover[i], cover[i]});
    }
    stbtt_FreeBitmap(cover, nullptr);

    // stb_truetype measures y downwards from the baseline, hence the signs: a top of -30 and a
    // height of 30 give 0 to 30 before the division.
    const float em = size;
    return glyph = {atlas_.add(bitmap), Vec2(left, -top - bitmap.height) / em,
                    Vec2(left + bitmap.width, -top) / em};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        // The count of leading ones tells a byte's role: one marks a continuation, whose six bits
        // are appended to the last letter; otherwise a letter starts. C3 gives 3, and A9 then
        // makes it 3 << 6 | 0x29, which is E9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> leadingOnes);
        if (leadingOnes != 1) {
            letters += bits;
        } else if (!letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        }
    }
    return letters;
}

}  // namespace tt

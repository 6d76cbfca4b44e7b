#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"

struct stbtt_fontinfo;

namespace tt {

// The game's one typeface. Lengths are in ems, y up from the baseline.
class Font {
public:
    struct Glyph {
        Patch patch;
        Vec2 min{};
        Vec2 max{};
    };

    // Throws std::runtime_error when the file is missing or holds no font.
    Font(const std::string& file, Atlas& atlas);
    ~Font();

    // How far the pen moves after `letter` when `next` follows it.
    float advance(char32_t letter, char32_t next) const;
    float width(std::u32string_view line) const;
    float capitalHeight() const;
    const Glyph& glyph(char32_t letter, float pixelsPerEm);

    // Goes with Atlas::clear.
    void clear() { glyphs_.clear(); }

private:
    Atlas& atlas_;
    std::vector<unsigned char> file_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float emsPerUnit_ = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

std::u32string decodeUtf8(std::string_view text);

}  // namespace tt

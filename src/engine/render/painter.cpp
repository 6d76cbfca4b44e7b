/*
 * Turns sprites, stretched panels, text and loose triangles into coloured vertices in the target's
 * pixels and adds them to a draw list. Whatever is made of rectangles is first tested with
 * shows(), then goes through quad(), which widens it by the picture's soft fringe, tells the list
 * what it hides and picks between sampling the picture and filling with plain shades. Loose
 * triangles skip those steps and go straight to the list. The setting's matrix, clip and alpha
 * apply throughout, and a derived painter copies them but shares the atlas, font and list.
 */
#include "engine/render/painter.h"

#include <array>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/scene/field.h"

namespace tt {
namespace {

constexpr float kLineHeight = 1.2f;  // ems
constexpr int kOutlineCopies = 12;
// A quad of plain colour costs a draw call of its own, worth it only where it fills many pixels.
constexpr float kWorthShading = kStageWidth * kStageHeight / 32.0f;

Vertex vertexAt(Vec2 pixel, Rgba color, const Patch& patch, Vec2 onSprite) {
    const Vec2 uv = patch.topLeft + patch.size * Vec2(onSprite.x, 1 - onSprite.y);
    return {pixel.x, pixel.y, color, uv.x, uv.y};
}

// `widest` is in ems. Each letter is added first; if the line is then too wide, it is cut at its
// last space, which is dropped, and the word begun after it moves down. With "ab cd" too wide at
// the "d", the lines become "ab" and "cd". A single word wider than the limit has no space to
// break at and stays whole. There is at least one line, even for empty text.
std::vector<std::u32string> breakLines(const Font& font, std::string_view text, std::optional<float> widest) {
    std::vector<std::u32string> lines(1);
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter == '\n') {
            lines.emplace_back();
            continue;
        }
        lines.back() += letter;
        const std::size_t space = lines.back().rfind(' ');
        if (widest && space != std::u32string::npos && font.width(lines.back()) > *widest) {
            std::u32string word = lines.back().substr(space + 1);
            lines.back().resize(space);
            lines.push_back(std::move(word));
        }
    }
    return lines;
}

}  // namespace

void read(const Field& field, Align& out) {
    out = field.choice<Align>({{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}});
}

Rgba multiplied(Rgba a, Rgba b) {
    Rgba product;
    // Adding 127 before dividing rounds to the nearest value, and 255 leaves the other factor
    // unchanged: (200 * 255 + 127) / 255 is 200.
    for (int i = 0; i < 4; ++i) product[i] = static_cast<std::uint8_t>((a[i] * b[i] + 127) / 255);
    return product;
}

Rgba mixed(Rgba a, Rgba b, float t) {
    Rgba mix;
    for (int i = 0; i < 4; ++i) mix[i] = static_cast<std::uint8_t>(blend(float(a[i]), float(b[i]), t) + 0.5f);
    return mix;
}

// Alpha is capped before it scales the colours, but the colours are clamped only afterwards. Red 1
// at alpha 0.5 gives 128 for both red and alpha, while red 2 at alpha 0.5 still reaches 255.
Rgba premultiplied(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const float alpha = std::min(color.a, 1.0f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

void Painter::sprite(const Sprite& sprite, const Rect& to, Color color, const Rect& part) {
    if (!sprite || part.isEmpty() || !shows(to, color)) return;
    // The atlas is asked for the size that the whole sprite would have, not the part: half a
    // sprite's width drawn 100 pixels wide calls for a picture 200 wide. The test for an empty
    // part above keeps this from dividing by zero.
    const Patch& patch = atlas_.find(sprite, glm::abs(to.size()) / part.size() * pixelsPerUnit());
    const bool whole = part.min == kWhole.min && part.max == kWhole.max;
    // The pieces are given as fractions of the whole sprite, so they serve only when all of it is
    // drawn; a smaller part is cut from the full picture instead.
    if (!whole || !patch.pieces) return quad(patch, to, part, color);
    for (const Rect& piece : *patch.pieces) {
        quad(patch, {glm::mix(to.min, to.max, piece.min), glm::mix(to.min, to.max, piece.max)}, piece, color);
    }
}

// The caller keeps size times `finer` constant to share a picture: a copy of size 2 with `finer` 1
// and one of size 1 with `finer` 2 ask the atlas for the same. It is drawn as one quad, without
// regard to pieces.
void Painter::spriteOfMany(const Sprite& sprite, Color color, float finer) {
    const Rect to = sprite.bounds();
    if (!sprite || !shows(to, color)) return;
    quad(atlas_.find(sprite, to.size() * finer * pixelsPerUnit()), to, {Vec2(0), Vec2(1)}, color);
}

void Painter::nineSlice(const Sprite& sprite, const Rect& to, Vec2 border, Color color) {
    if (sprite.bounds().isEmpty() || !shows(to, color)) return;
    const Vec2 drawn = sprite.bounds().size() * kPixelsPerUnit;
    const Patch& patch = atlas_.find(sprite, drawn * pixelsPerUnit());
    // `cut` is the border as a share of the sprite and `corner` the same border in units, each
    // held to half so that opposite borders cannot cross. A 20 px border on a 100 px drawing gives
    // a cut of 0.2 and a corner of 20 units, but only 15 where `to` is 30 wide.
    const Vec2 cut = glm::min(border / drawn, 0.5f);
    const Vec2 corner = glm::min(cut * drawn, to.size() / 2.0f);

    // The two arrays match index by index: what lies between two cuts of the sprite is stretched
    // between the same two stops. When the corners take up all of `to`, the middle cells are empty
    // and are skipped.
    const std::array<Vec2, 4> stops{to.min, to.min + corner, to.max - corner, to.max};
    const std::array<Vec2, 4> cuts{Vec2(0), cut, 1.0f - cut, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(stops).isEmpty()) quad(patch, cell(stops), cell(cuts), color);
        }
    }
}

// A plain colour is the atlas's white picture, tinted, so a fill takes the same path as a sprite,
// margins included.
void Painter::fill(const Rect& area, Color color) {
    if (shows(area, color)) quad(atlas_.white(), area, kWhole, color);
}

void Painter::text(std::string_view text, const Rect& box, const TextStyle& style) {
    const auto lines =
        breakLines(font_, text, style.wraps ? std::optional(box.size().x / style.size) : std::nullopt);
    // Centres the block from the top of the first line's capitals to the last baseline. With
    // capitals 0.7 em high and two lines, the baselines lie at 0.25 and -0.95 and the capitals
    // reach up to 0.95.
    const float firstBaseline = (kLineHeight * (lines.size() - 1) - font_.capitalHeight()) / 2;
    // The same share places the anchor across the box and moves each line back by that much of its
    // own width: at 1, lines end at the box's right side.
    const float along = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
    const Vec2 anchor(blend(box.min.x, box.max.x, along), box.centre().y);
    const float pixelsPerEm = style.size * pixelsPerUnit().y;

    std::vector<std::pair<const Patch*, Rect>> letters;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::u32string& line = lines[row];
        Vec2 pen(-along * font_.width(line), firstBaseline - kLineHeight * row);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The address of the glyph's patch is kept until the stamps below, so it has to stay
            // valid while further glyphs are looked up.
            const Font::Glyph& glyph = font_.glyph(line[i], pixelsPerEm);
            const Rect place{anchor + (pen + glyph.min) * style.size,
                             anchor + (pen + glyph.max) * style.size};
            if (shows(place, style.color)) letters.emplace_back(&glyph.patch, place);
            // After the last letter, line[i + 1] reads the string's terminating zero, which
            // std::u32string allows, so advance() gets 0 as the next letter.
            pen.x += font_.advance(line[i], line[i + 1]);
        }
    }

    const auto stamp = [&](Vec2 shift, Color color) {
        for (const auto& [patch, place] : letters)
            quad(*patch, {place.min + shift, place.max + shift}, kWhole, color);
    };
    // The outline is the whole text stamped twelve times around a circle of the outline's width,
    // 30 degrees apart; copy 3 is shifted straight up. It comes before the letters so that they
    // lie on top, and takes on their alpha so that both fade together.
    for (int copy = 0; style.outline > 0 && copy < kOutlineCopies; ++copy) {
        const float turn = 2 * std::numbers::pi_v<float> * copy / kOutlineCopies;
        stamp(Vec2(std::cos(turn), std::sin(turn)) * style.outline,
              style.outlineColor.withAlpha(style.outlineColor.a * style.color.a));
    }
    stamp(Vec2(0), style.color);
}

// Unlike the rectangles, these are not tested against the clip beforehand. The picture is chosen
// for the sprite's own size, however large the triangles are.
void Painter::triangles(const Sprite& sprite, std::span<const Corner> corners, Color color) {
    if (!sprite || corners.empty()) return;
    const Patch& patch = atlas_.find(sprite, sprite.bounds().size() * pixelsPerUnit());
    const Rgba tinted = tint(color);
    std::vector<Vertex> vertices;
    for (const Corner& corner : corners) {
        // Stopping short of the soft edge lets copies of the sprite meet without a seam.
        const Vec2 onSprite = glm::mix(patch.fringe, 1.0f - patch.fringe, corner.onSprite);
        vertices.push_back(vertexAt(transformed(setting_.matrix, corner.at), tinted, patch, onSprite));
    }
    list_.add(patch.texture, setting_.clip, vertices);
}

// `colors` is read by the same index as `corners`, so it needs at least as many entries. There is
// no texture, so the vertices carry no place on one.
void Painter::plainTriangles(std::span<const Vec2> corners, std::span<const Color> colors) {
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at = transformed(setting_.matrix, corners[i]);
        vertices.push_back({at.x, at.y, tint(colors[i])});
    }
    list_.add(nullptr, setting_.clip, vertices);
}

Painter Painter::placed(const Matrix& placement) const {
    Painter inner = *this;
    // Multiplied on the right, the placement acts first and the object's own matrix after it.
    inner.setting_.matrix *= placement;
    return inner;
}

Painter Painter::inWorld() const {
    Painter outer = *this;
    outer.setting_.matrix = setting_.view;
    return outer;
}

float Painter::unitsPerPixel() const {
    // The first column's length is the pixels that one unit along x covers, whatever the rotation:
    // at 4 pixels a unit the result is 0.25. The floor avoids a division by zero for an object
    // scaled to nothing.
    return 1 / std::max(glm::length(Vec2(setting_.matrix[0])), 1e-6f);
}

Rect Painter::visibleArea() const {
    return transformed(inverted(setting_.matrix), setting_.clip);
}

bool Painter::shows(const Rect& area, Color color) const {
    const Rect pixels = transformed(setting_.matrix, area);
    return color.a * setting_.alpha > 0 && !pixels.isEmpty() && pixels.overlaps(setting_.clip);
}

// The lengths of the matrix's columns give the scale of each axis without its rotation. `detail`
// lowers only the size of picture asked for, not the size at which it is drawn.
Vec2 Painter::pixelsPerUnit() const {
    return Vec2(glm::length(Vec2(setting_.matrix[0])), glm::length(Vec2(setting_.matrix[1]))) *
           setting_.detail;
}

Rgba Painter::tint(Color color) const {
    return premultiplied(color.withAlpha(color.a * setting_.alpha));
}

// `to` and `part` are copies, as both are widened here. Inner edges, such as those between pieces
// or the cells of a nine-slice, are left alone so that neighbours still meet exactly.
void Painter::quad(const Patch& patch, Rect to, Rect part, Color color) {
    // Where the part reaches the picture's edge, the quad takes in the soft fringe, so no edge is jagged.
    for (const int axis : {0, 1}) {
        // A part with no extent on this axis, as in the middle of a nine-slice whose borders take
        // half the sprite each, gives no scale by which to convert the fringe.
        if (part.size()[axis] <= 0) continue;
        // The fringe is a share of the whole sprite, so it is scaled by the size that the whole
        // would have: 0.01 with half a sprite drawn 200 units wide reaches out 0.01 * 200 / 0.5 =
        // 4 units.
        const float reach = patch.fringe[axis] * to.size()[axis] / part.size()[axis];
        if (part.min[axis] <= 0) {
            part.min[axis] -= patch.fringe[axis];
            to.min[axis] -= reach;
        }
        if (part.max[axis] >= 1) {
            part.max[axis] += patch.fringe[axis];
            to.max[axis] += reach;
        }
    }
    const Rgba tinted = tint(color);
    // Without rotation or skew the quad is still a rectangle in pixels, which both hiding and
    // shading rely on. Hiding comes before the quad itself is added, so it concerns only what the
    // list already holds.
    const bool upright = setting_.matrix[0][1] == 0 && setting_.matrix[1][0] == 0;
    if (upright && tinted[3] == 255 && patch.opaque) hideBeneath(patch, to, part);
    const Rect shown = transformed(setting_.matrix, to).within(setting_.clip);
    if (upright && patch.shades && !shown.isEmpty() && shown.size().x * shown.size().y >= kWorthShading) {
        return shadedQuad(patch, to, part, tinted);
    }
    addQuad(&patch, to, part, tinted, tinted);
    if (!setting_.screen.isEmpty()) coverMargins(patch.texture, patch, to, tinted);
}

namespace {

// Maps a point given as a share of the sprite into `to`: with a part from 0.5 to 1 laid over 0 to
// 100, 0.75 lands at 50. The part must have some extent on both axes.
Vec2 placeOf(Vec2 onPart, const Rect& to, const Rect& part) {
    return glm::mix(to.min, to.max, (onPart - part.min) / part.size());
}

}  // namespace

// What an upright opaque picture covers need not be drawn before it.
void Painter::hideBeneath(const Patch& patch, const Rect& to, const Rect& part) {
    // The soft fringe lets things show through, so it is left out: with a fringe of 0.01, a whole
    // picture hides only what lies from 0.01 to 0.99. Inner edges of a part are solid and count in
    // full.
    const Vec2 inner = glm::clamp(patch.fringe, part.min, part.max);
    const Vec2 outer = glm::clamp(1.0f - patch.fringe, inner, part.max);
    const Rect middle{placeOf(inner, to, part), placeOf(outer, to, part)};
    list_.hide(transformed(setting_.matrix, middle).within(setting_.clip));
}

// Where each row of an upright picture is one colour, it is filled with shades of plain colour. Only a soft
// edge that shows is sampled: it reaches half a texel either side of the picture's edge.
void Painter::shadedQuad(const Patch& patch, const Rect& to, const Rect& part, Rgba tinted) {
    // Along each axis: where drawing starts, where the sampled edge below ends, where the one above begins,
    // and where drawing ends. An edge that does not show is left hard, at the picture's edge.
    Vec2 start = part.min, low, high, end = part.max;
    for (const int axis : {0, 1}) {
        const float scale = setting_.matrix[axis][axis], offset = setting_.matrix[2][axis];
        // The soft band's width on the target. If the whole picture spans 640 pixels and the
        // fringe is 1/128, the band is 2 * 640 / 128 = 10 pixels wide. A band of one pixel or less
        // is not worth sampling, nor is one outside the clip.
        const float softPixels =
            2 * patch.fringe[axis] * std::abs(to.size()[axis] / part.size()[axis] * scale);
        const auto shows = [&](float edge) {
            const float pixel = scale * placeOf(Vec2(edge), to, part)[axis] + offset;
            return softPixels > 1 && pixel + softPixels / 2 > setting_.clip.min[axis] &&
                   pixel - softPixels / 2 < setting_.clip.max[axis];
        };
        // quad() may have widened the part past 0 and 1; these are the picture's true edges, or
        // the part's own where it ends sooner.
        const float bottom = std::clamp(0.0f, part.min[axis], part.max[axis]);
        const float top = std::clamp(1.0f, bottom, part.max[axis]);
        const bool softBelow = shows(0), softAbove = shows(1);
        // A hard edge makes start equal low, or high equal end, so its strip below is empty and
        // add() skips it.
        if (!softBelow) start[axis] = bottom;
        if (!softAbove) end[axis] = top;
        low[axis] = softBelow ? std::clamp(patch.fringe[axis], bottom, top) : bottom;
        high[axis] = softAbove ? std::clamp(1 - patch.fringe[axis], low[axis], top) : top;
    }
    const auto add = [&](const Rect& cell, const Patch* sampled, Rgba lower, Rgba upper) {
        if (!cell.isEmpty()) {
            addQuad(sampled, {placeOf(cell.min, to, part), placeOf(cell.max, to, part)}, cell, lower, upper);
        }
    };
    // The side strips run the full height and the next two only fill the gap between them. An
    // overlap at the corners would show twice in a translucent picture.
    add({start, {low.x, end.y}}, &patch, tinted, tinted);
    add({{high.x, start.y}, end}, &patch, tinted, tinted);
    add({{low.x, start.y}, {high.x, low.y}}, &patch, tinted, tinted);
    add({{low.x, high.y}, {high.x, end.y}}, &patch, tinted, tinted);

    const std::vector<Patch::Shade>& shades = *patch.shades;
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const Patch::Shade& shade = shades[i];
        // The first and last reach on to the picture's edge, in the colour of its last row.
        const float from = std::max(i == 0 ? low.y : shade.bottom, low.y);
        const float till = std::min(i + 1 == shades.size() ? high.y : shade.top, high.y);
        // A shade cut short takes its colours at the cut: from 0.2 to 0.6, a cut at 0.3 lies 0.25
        // along. Beyond a shade's ends, mixed() holds to the end colour.
        const auto at = [&](float y) {
            const float along = (y - shade.bottom) / (shade.top - shade.bottom);
            return multiplied(tinted, mixed(shade.lower, shade.upper, along));
        };
        if (till > from) add({{low.x, from}, {high.x, till}}, nullptr, at(from), at(till));
    }

    if (setting_.screen.isEmpty()) return;
    if (shades.size() == 1 && shades[0].lower == shades[0].upper) {
        coverMargins(nullptr, patch, to, multiplied(tinted, shades[0].lower));
    } else {
        coverMargins(patch.texture, patch, to, tinted);
    }
}

// Without a patch, the quad is filled with plain colour, from `lower` at its bottom to `upper` at its top.
void Painter::addQuad(const Patch* patch, const Rect& to, const Rect& part, Rgba lower, Rgba upper) {
    // The two member pointers pick min or max for x and y, and the same choice serves `to` and
    // `part`, so each corner keeps its own spot on the sprite even when `to` is mirrored.
    const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
        const Vec2 at = transformed(setting_.matrix, Vec2((to.*x).x, (to.*y).y));
        const Rgba color = y == &Rect::min ? lower : upper;
        return patch ? vertexAt(at, color, *patch, {(part.*x).x, (part.*y).y}) : Vertex{at.x, at.y, color};
    };
    const Vertex a = corner(&Rect::min, &Rect::min), b = corner(&Rect::max, &Rect::min);
    const Vertex c = corner(&Rect::max, &Rect::max), d = corner(&Rect::min, &Rect::max);
    const std::array triangles{a, b, c, a, c, d};
    list_.add(patch ? patch->texture : nullptr, setting_.clip, triangles);
}

// A fade or a dimming of the whole stage would look cut out if the margins stayed bright.
void Painter::coverMargins(Texture* texture, const Patch& patch, const Rect& to, Rgba color) {
    // The clip is taken a pixel smaller on each side, so rounding does not make a picture that
    // just fills the stage miss. For a 1280 by 720 clip, covering the inner 1278 by 718 is enough.
    const Rect inner = Rect::around(setting_.clip.centre(), setting_.clip.size() - 2.0f);
    const Rect stage = transformed(inverted(setting_.matrix), inner);
    if (!to.contains(stage.min) || !to.contains(stage.max)) return;
    // Both texture corners are this one point, so the margins take a single colour from the
    // picture's centre. They lie outside the clip, so they are added with the screen as theirs.
    const Vec2 middle = patch.topLeft + patch.size / 2.0f;
    for (const Rect& margin : marginsAround(setting_.clip, setting_.screen)) {
        if (margin.isEmpty()) continue;
        list_.add(texture, setting_.screen, trianglesOver(margin, {middle, middle}, color, color));
    }
}

}  // namespace tt

#pragma once

#include <span>
#include <string_view>

#include "engine/render/sprite.h"
#include "platform/surface.h"

namespace tt {

class Atlas;
class DrawList;
class Field;
class Font;
struct Patch;

enum class Align { Left, Centre, Right };
void read(const Field& field, Align& out);  // "left", "centre" or "right"

struct TextStyle {
    float size = 32;  // of an em
    Color color;
    Align align = Align::Centre;
    float outline = 0;  // its width
    Color outlineColor{0.23f, 0.16f, 0.29f};
    bool wraps = false;  // at spaces, to the width of the box
};

// What a Drawing draws with. All measures are in its object's own units, y up.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    struct Corner {
        Vec2 at;
        Vec2 onSprite;  // (0, 0) is the bottom left of its bounds, (1, 1) the top right
    };

    // Where and how one object is drawn; the renderer works it out.
    struct Setting {
        Matrix view;    // from the world to the target's pixels
        Matrix matrix;  // from the object to the target's pixels
        Rect clip;      // in the target's pixels
        Rect screen{};  // if not empty, what covers all of the clip covers this too
        float alpha = 1;
        float detail = 1;  // below 1, coarser sprites will do
    };

    Painter(Atlas& atlas, Font& font, DrawList& list, const Setting& setting)
        : atlas_(atlas), font_(font), list_(list), setting_(setting) {}

    // Fills `to` with that part of the sprite's bounds. A `to` whose min and max are swapped mirrors it.
    void sprite(const Sprite& sprite, const Rect& to, Color color = kWhite, const Rect& part = kWhole);
    // Takes the picture that suits `finer` times this size, so that copies of many sizes share one.
    void spriteOfMany(const Sprite& sprite, Color color, float finer);
    // Stretches only the middle. `border` is in px of the drawing, each of which stays one unit long.
    void nineSlice(const Sprite& sprite, const Rect& to, Vec2 border, Color color = kWhite);
    void fill(const Rect& area, Color color);
    // Lines are broken at '\n', and stand midway up the box.
    void text(std::string_view text, const Rect& box, const TextStyle& style);
    // Three corners a triangle. The sprite should come out at about its own size.
    void triangles(const Sprite& sprite, std::span<const Corner> corners, Color color = kWhite);
    // Three corners a triangle, each in its own colour; between them the colours blend.
    void plainTriangles(std::span<const Vec2> corners, std::span<const Color> colors);

    // A painter for something placed within the object, and one that works in the world's units.
    Painter placed(const Matrix& placement) const;
    Painter inWorld() const;
    Rect visibleArea() const;
    float unitsPerPixel() const;

private:
    bool shows(const Rect& area, Color color) const;
    Vec2 pixelsPerUnit() const;
    Rgba tint(Color color) const;
    void quad(const Patch& patch, Rect to, Rect part, Color color);
    void hideBeneath(const Patch& patch, const Rect& to, const Rect& part);
    void shadedQuad(const Patch& patch, const Rect& to, const Rect& part, Rgba tinted);
    void addQuad(const Patch* patch, const Rect& to, const Rect& part, Rgba lower, Rgba upper);
    void coverMargins(Texture* texture, const Patch& patch, const Rect& to, Rgba color);

    Atlas& atlas_;
    Font& font_;
    DrawList& list_;
    Setting setting_;
};

// As a surface takes it.
Rgba premultiplied(Color color);
// Colour by colour, as a surface tints a texel.
Rgba multiplied(Rgba a, Rgba b);
// `t` of the way from `a` to `b`, held to 0..1.
Rgba mixed(Rgba a, Rgba b, float t);

}  // namespace tt

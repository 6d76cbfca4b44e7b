#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

class Field;

// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    int repeat = 1;  // copies side by side, from the sprite's own place rightward
    Mask mask = Mask::None;
    Ref<Object> maskedBy;  // only the masks on or under this object count; absent for all

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;
    Masking masking() const override { return {mask, maskedBy.orNull()}; }

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }
    Rect bounds() const;  // in the object's own units
};

// While enabled, its sprite's solid part reveals or hides the sprites that ask for it. It shows nothing
// itself.
class SpriteMask : public Component {
public:
    Sprite sprite;

    void describe(Schema& schema) override;
};

void read(const Field& field, Mask& out);  // "none", "inside" or "outside"

}  // namespace tt

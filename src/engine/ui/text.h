#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tt {

// Words or numbers on a canvas, in a box around the object.
class Text : public Drawable {
public:
    std::string text;
    Vec2 box{0};
    TextStyle style;

    void describe(Schema& schema) override {
        FIELDS(text, box);
        schema.field("size", style.size);
        schema.field("color", style.color);
        schema.field("align", style.align);
        schema.field("outline", style.outline);
        schema.field("outlineColor", style.outlineColor);
        schema.field("wraps", style.wraps);
    }
    void draw(Painter& painter) const override { painter.text(text, Rect::around(Vec2(0), box), style); }
};

}  // namespace tt

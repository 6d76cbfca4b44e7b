#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace tt {

class SpriteMask;

// What there is to draw in one frame, from back to front.
class Survey {
public:
    struct Item {
        const Drawing* drawing;
        Painter::Setting setting;
        std::optional<int> canvasOrder;  // none in the world
        int order;
    };

    struct PlacedMask {
        const SpriteMask* mask;
        Painter::Setting setting;
    };

    std::vector<Item> items;
    std::vector<PlacedMask> masks;

    // All three rectangles are in the target's pixels; `above` is the strip kept free above the stage.
    void walk(const Object& top, const Rect& stage, const Rect& above, const Rect& screen, float detail);

private:
    void visit(const Object& object, Item item, Matrix world);

    Matrix canvasView_{1};
    Rect stage_, above_, screen_;
};

}  // namespace tt

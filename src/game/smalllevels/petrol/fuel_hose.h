#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

// Hangs between its object and another, wherever that is taken.
class FuelHose : public Drawable {
public:
    Sprite sprite;  // a straight piece, lying along x
    Ref<Object> to;
    float sag = 1.5f;  // units

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;
};

}  // namespace tt

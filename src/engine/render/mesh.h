#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

// Lays a sprite that tiles along a line, as ground over hills. The sprite stays upright, with its pivot's
// height on the line.
class Mesh : public Drawable {
public:
    Sprite sprite;  // the material
    Color color;
    std::vector<Vec2> points;  // from left to right
    float depth = 0;           // if above 0, the sprite hangs from the line instead, repeated this far down

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;
};

}  // namespace tt

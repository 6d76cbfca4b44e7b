#pragma once

#include "engine/render/drawable.h"

namespace tt {

// Rays that fan out evenly from the object, each a wedge that fades away towards its tip: drawn as plain
// colour, which costs far less than a picture of the same size.
class Rays : public Drawable {
public:
    int count = 12;
    float length = 1;
    float width = 0.2f;  // of a ray's tip
    Color color;         // at the middle
    Color midColor;      // `midway` along each ray; from there the colour fades to nothing at the tip
    float midway = 0.5f;

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;
};

}  // namespace tt

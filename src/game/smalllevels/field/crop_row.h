#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

// A long row of plants or clods, going right from its object. As the tool passes, each shrinks away and its
// successor springs up. That follows from the tool's place alone, so a whole row is one object.
class CropRow : public Drawable {
public:
    std::vector<Sprite> before, after;  // each place picks one; either list may be empty
    int count = 0;
    float gap = 1;     // units from one to the next
    Ref<Object> tool;  // without one, the row stays as it is
    float span = 1;    // how far the tool travels while one of them changes

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;
};

}  // namespace tt

#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace tt {

// While enabled, it changes how its object and all under it are drawn.
class Veil : public Component {
public:
    virtual float veilAlpha() const { return 1; }
    // Cuts the children to a rectangle, in the object's own units.
    virtual std::optional<Rect> veilClip() const { return {}; }
    virtual bool hidesChildren() const { return false; }
};

}  // namespace tt

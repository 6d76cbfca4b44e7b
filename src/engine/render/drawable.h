#pragma once

#include "engine/scene/object.h"

namespace tt {

class Painter;

// Whether a picture shows everywhere, only where sprite masks cover it, or only where none does.
enum class Mask { None, Inside, Outside };

struct Masking {
    Mask mask = Mask::None;
    const Object* by = nullptr;  // only the masks on or under this object count; null for all

    bool operator==(const Masking&) const = default;
};

// Mixed into a component, this has it drawn while it is enabled and its object is active.
class Drawing {
public:
    // Drawing never changes the game: most frames of a test are not drawn at all.
    virtual void draw(Painter& painter) const = 0;
    virtual Masking masking() const { return {}; }

protected:
    ~Drawing() = default;
};

// A component that does nothing but draw.
class Drawable : public Component, public Drawing {};

}  // namespace tt

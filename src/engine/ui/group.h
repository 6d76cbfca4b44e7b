#pragma once

#include "engine/render/veil.h"
#include "engine/scene/schema.h"

namespace tt {

// Fades an object with all that is under it, in the world or on a canvas, and can shut out fingers there.
class Group : public Veil {
public:
    float alpha = 1;
    bool interactable = true;         // false: its controls still stop a finger, but do nothing
    bool blocksPointer = true;        // false: fingers pass through
    bool ignoreParentGroups = false;  // for the two flags

    void describe(Schema& schema) override { FIELDS(alpha, interactable, blocksPointer, ignoreParentGroups); }
    float veilAlpha() const override { return alpha; }
};

}  // namespace tt

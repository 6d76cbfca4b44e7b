#pragma once

namespace tt {

class Field;

enum class Ease { Linear, Smooth, InQuad, OutQuad, OutExpo, OutBounce, Spring, InBack, OutBack };

// How far along a motion is after the share `t` of its time.
float eased(Ease ease, float t);

// In a scene: "linear", "smooth", "inQuad", "outQuad", "outExpo", "outBounce", "spring", "inBack", "outBack".
void read(const Field& field, Ease& out);

}  // namespace tt

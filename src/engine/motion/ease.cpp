/*
 * Turns the share of a motion's time into the share of its way, along a curve that a scene picks
 * by name. The curves start at 0 and end at 1, but some leave that range in between, so callers
 * must cope with results below 0 and above 1.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

#include "engine/scene/field.h"

namespace tt {
namespace {

// A fall and three hops, each hop half as long and a quarter as high as the one before.
float bounce(float t) {
    constexpr float kHops = 2.75f;  // in lengths of the fall
    const float x = t * kHops;
    if (x < 1) return x * x;
    float start = 1, length = 1;
    // At t = 0.5, x is 1.375, within the first hop, and the result is 1 - 0.375 * 0.625, about
    // 0.77. The check on length keeps rounding near t = 1 from starting a fourth hop.
    while (x > start + length && length > 0.25f) {
        start += length;
        length /= 2;
    }
    return 1 + (x - start) * (x - start - length);
}

float pullBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    // Below zero until t is about 0.63: at 0.5 it gives about -0.09.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Makes the end exact, since OutExpo by itself would stop at 1 - 1/1024.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::OutBounce: return bounce(t);
        // Swings past the goal and back: at t = 2/9 the cosine is -1 and the result 1.25.
        case Ease::Spring: return 1 - std::cos(t * 4.5f * std::numbers::pi_v<float>) * std::exp2(-9 * t);
        case Ease::InBack: return pullBack(t);
        case Ease::OutBack: return 1 - pullBack(1 - t);
    }
    return t;
}

void read(const Field& field, Ease& out) {
    out = field.choice<Ease>({{"linear", Ease::Linear},
                              {"smooth", Ease::Smooth},
                              {"inQuad", Ease::InQuad},
                              {"outQuad", Ease::OutQuad},
                              {"outExpo", Ease::OutExpo},
                              {"outBounce", Ease::OutBounce},
                              {"spring", Ease::Spring},
                              {"inBack", Ease::InBack},
                              {"outBack", Ease::OutBack}});
}

}  // namespace tt

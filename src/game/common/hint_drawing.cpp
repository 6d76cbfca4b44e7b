// How the hand acts out each gesture. Measures are canvas pixels, y up.
#include <cmath>
#include <numbers>

#include "engine/render/painter.h"
#include "game/common/hint.h"

namespace tt {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kFadeSeconds = 0.25f;
constexpr float kRippleSeconds = 0.6f;
constexpr float kDotGap = 28;
constexpr float kDropRadius = 84;  // the dots stop at the ring

// The times, in seconds, of one showing of a gesture.
struct Timing {
    float press, arrive, lift, length;
};

// Without a way to cover, arrive equals press. A tap keeps its times even if it has a destination.
Timing timingOf(Gesture gesture, bool travels) {
    if (gesture == Gesture::Tap) return {0.4f, 0.4f, 0.55f, 1};
    if (!travels) return {0.4f, 0.4f, 2.2f, 2.6f};
    return gesture == Gesture::Rub ? Timing{0.45f, 1.3f, 3, 3.5f} : Timing{0.45f, 1.7f, 1.95f, 2.5f};
}

float ramp(float time, float start, float end) {
    // The extra frame keeps the edges apart when start equals end, where smoothstep is undefined.
    return glm::smoothstep(start, end + kFrameSeconds, time);
}

Vec2 onCanvas(Vec2 stagePoint) {
    // Moves the origin to the middle and turns y up: on a stage of 1000 by 600, (100, 50) becomes
    // (-400, 250).
    return (stagePoint - kStageSize / 2.0f) * Vec2(1, -1);
}

// The way from an item to its place: a throw that stays on the stage.
struct Arc {
    Vec2 from, to;

    Vec2 at(float share) const {
        const float headroom = kStageSize.y / 2 - 30 - std::max(from.y, to.y);
        const float rise = std::clamp(headroom, 0.0f, std::abs(to.x - from.x) * 0.25f);
        return blend(from, to, share) + Vec2(0, 4 * rise * share * (1 - share));
    }
};

void stamp(Painter& painter, const Sprite& sprite, Vec2 at, Vec2 scale, float alpha, float degrees = 0) {
    painter.placed(placement(Vec3(at, 0), Vec3(0, 0, degrees), Vec3(scale * kPixelsPerUnit, 1)))
        .sprite(sprite, sprite.bounds(), kWhite.withAlpha(alpha));
}

void drawWay(Painter& painter, const Hint& hint, const Arc& arc, float time, float alpha) {
    stamp(painter, hint.glow, arc.to, Vec2(1 + 0.1f * std::sin(time * 4)), alpha * 0.6f);
    stamp(painter, hint.ring, arc.to, Vec2(0.85f), alpha, -25 * time);

    // The 1.15 allows for the curve being longer than the straight line: 280 apart gives 322 / 28,
    // so 11 steps.
    const int dots = static_cast<int>(glm::distance(arc.from, arc.to) * 1.15f / kDotGap);
    for (int i = 1; i < dots; ++i) {
        // Each dot slides one step on and then jumps back to where its neighbour began, so the row
        // seems to flow without end.
        const Vec2 at = arc.at((i + glm::fract(time * 1.5f)) / dots);
        const float room =
            std::min(glm::distance(at, arc.to) - kDropRadius, glm::distance(at, arc.from) - 40);
        // Dots shrink towards either end instead of vanishing: with 14 of room the scale is 0.8,
        // and from about 20 it is full.
        if (room > 0) stamp(painter, hint.dot, at, Vec2(std::min(room / kDotGap + 0.3f, 1.0f)), alpha);
    }
}

// The wrist trails down and to the right, unless that would take it off the stage.
void drawHand(Painter& painter, const Sprite& hand, const Arc& arc, Vec2 tip, float pressed, float alpha) {
    // Both ends are looked at, not the tip, so the hand does not flip over halfway.
    const float side = std::max(arc.from.x, arc.to.x) > kStageSize.x / 2 - 150 ? -1 : 1;
    // Turns the hand as the tip nears the bottom: nothing at -170, 35 degrees at -220, 60 at most.
    const float tilt = glm::clamp((-170 - tip.y) * 0.7f, 0.0f, 60.0f);
    const Vec2 hover = Vec2(16 * side, -16) * (1 - pressed);
    stamp(painter, hand, tip + hover, Vec2(side, 1) * blend(1.0f, 0.85f, pressed), alpha,
          side * (tilt + 8 * pressed));
}

}  // namespace

void Hint::draw(Painter& painter) const {
    if (!advice_ || !advice_->target) return;
    const Gesture gesture = advice_->gesture;
    const bool travels = static_cast<bool>(advice_->destination);
    const Timing timing = timingOf(gesture, travels);
    const float time = std::fmod(shownFor_, timing.length);
    const Arc arc{onCanvas(advice_->from()), onCanvas(advice_->to())};

    float alpha = ramp(shownFor_, 0, kFadeSeconds);
    Vec2 tip = arc.from;
    if (travels) {
        // The way stays lit with the first fade, while the hand fades in and out in every round to
        // hide its jump back to the start.
        drawWay(painter, *this, arc, shownFor_, alpha);
        tip = arc.at(ramp(time, timing.press, timing.arrive));
        alpha =
            ramp(time, 0, kFadeSeconds) - ramp(time, timing.length - 2 * kFadeSeconds, timing.length - 0.1f);
    } else if (gesture == Gesture::Drag) {
        // A drag with no destination swings 200 to the left and is back by the end of the round.
        tip.x -= 200 * (ramp(time, timing.press, timing.lift) - ramp(time, timing.lift, timing.length));
    }
    if (gesture == Gesture::Rub) {
        // Runs from 0 to 1 between arrive and lift. Both sines make whole turns, three across and
        // one up and down, so the rub starts and ends without a jump.
        const float share = glm::clamp((time - timing.arrive) / (timing.lift - timing.arrive), 0.0f, 1.0f);
        tip += Vec2(60 * std::sin(3 * kTurn * share), 22 * std::sin(kTurn * share));
    }

    // A hold keeps rippling for as long as it lasts.
    float spread = (time - timing.press) / kRippleSeconds;
    // Past 1 the ripple is over, so a tap shows one; for a hold 1.4 becomes 0.4 and it starts
    // again.
    if (gesture == Gesture::Hold && spread > 0 && time < timing.lift) spread = glm::fract(spread);
    if (spread > 0 && spread < 1) stamp(painter, ripple, arc.from, Vec2(0.3f + spread), alpha * (1 - spread));

    const float pressed =
        ramp(time, timing.press - 0.15f, timing.press) - ramp(time, timing.lift, timing.lift + 0.25f);
    drawHand(painter, hand, arc, tip, pressed, alpha);
}

}  // namespace tt

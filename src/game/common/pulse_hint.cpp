#include "game/common/pulse_hint.h"

#include "engine/scene/real_time.h"
#include "engine/scene/schema.h"

namespace tt {
namespace {

// Halves of a beat per second.
constexpr float kSwellRate = 5.5f;
constexpr float kShrinkRate = 2;
constexpr float kRestSeconds = 0.1f;

}  // namespace

void HeartBeatAnimationEffect::describe(Schema& schema) {
    FIELDS(intensity, animSpeed, delay);
}

void HeartBeatAnimationEffect::onStart() {
    animationFlag = true;
    startScaleX = object().localScale().x;
    startScaleY = object().localScale().y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
}

void HeartBeatAnimationEffect::onFrame() {
    // Hiding the object cuts a beat short, and the hint must still work when it is shown again.
    if (!animationFlag && timesHidden_ == object().timesHidden()) return;
    animationFlag = false;
    timesHidden_ = object().timesHidden();
    start(animatePulse());
}

// When something else takes over the scale, the hint gives way.
Routine HeartBeatAnimationEffect::animatePulse() {
    const Vec2 rest{startScaleX, startScaleY}, full{endScaleX, endScaleY};
    co_await seconds(delay);
    for (float progress = 0; progress <= 1;) {
        progress += pictureSeconds(object()) * kSwellRate * animSpeed;
        showScale(rest, full, progress);
        co_await nextFrame();
    }
    if (object().localScale().x >= full.x) {
        for (float progress = 0; progress <= 1;) {
            progress += pictureSeconds(object()) * kShrinkRate * animSpeed;
            showScale(full, rest, progress);
            co_await nextFrame();
        }
    }
    if (object().localScale().x > rest.x) co_return;
    co_await seconds(kRestSeconds);
    animationFlag = true;
}

void HeartBeatAnimationEffect::showScale(Vec2 from, Vec2 to, float progress) {
    // mix() lands exactly on `to`, which the beat's comparisons rely on.
    const Vec2 scale = glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, progress));
    object().setLocalScale({scale, object().localScale().z});
}

}  // namespace tt

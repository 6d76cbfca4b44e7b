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
    restScale_ = object().localScale();
    fullScale_ = restScale_ * intensity;
}

void HeartBeatAnimationEffect::onFrame() {
    // Hiding the object cuts a beat short, and the hint must still work when it is shown again.
    if (beating_ && timesHidden_ == object().timesHidden()) return;
    beating_ = true;
    timesHidden_ = object().timesHidden();
    start(animatePulse());
}

// When something else takes over the scale, the hint gives way.
Routine HeartBeatAnimationEffect::animatePulse() {
    co_await seconds(delay);
    for (float progress = 0; progress <= 1;) {
        progress += pictureSeconds(object()) * kSwellRate * animSpeed;
        showScale(restScale_, fullScale_, progress);
        co_await nextFrame();
    }
    if (object().localScale().x >= fullScale_.x) {
        for (float progress = 0; progress <= 1;) {
            progress += pictureSeconds(object()) * kShrinkRate * animSpeed;
            showScale(fullScale_, restScale_, progress);
            co_await nextFrame();
        }
    }
    if (object().localScale().x > restScale_.x) co_return;
    co_await seconds(kRestSeconds);
    beating_ = false;
}

void HeartBeatAnimationEffect::showScale(Vec2 from, Vec2 to, float progress) {
    // mix() lands exactly on `to`, which the beat's comparisons rely on.
    const Vec2 scale = glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, progress));
    object().setLocalScale({scale, object().localScale().z});
}

}  // namespace tt

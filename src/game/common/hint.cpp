/*
 * Decides what the hint hand acts out, and when. onAfterFrame counts the frames without a finger
 * and, once the wait is over, calls choose at intervals; choose asks the cues in order and keeps
 * the first advice it gets in advice_, with shownFor_ as its age for the drawing. A touch clears
 * the advice at once.
 */
#include "game/common/hint.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/common/draggable.h"
#include "game/common/pulse_hint.h"

namespace tt {
namespace {

// Asking what a finger would press walks the whole scene, so it is not done every frame.
constexpr int kFramesBetweenLooks = 10;

bool isShowing(Ref<Object> object) {
    return object && object->isActive();
}

Vec2 middleOnStage(const Object& object) {
    const auto* collider = object.find<Collider>();
    if (!collider) return stagePointOf(object);
    const Rect area = stageRectOf(object, collider->localBounds());
    const Rect seen = area.within({Vec2(0), kStageSize});
    // The middle of the visible part, so a half hidden place still gets a point on the stage: on a
    // stage 1000 wide, an area from 800 to 1400 gives x 900, not 1100. With nothing visible the
    // point lies off the stage, and isOpen turns it down.
    return (seen.isEmpty() ? area : seen).centre();
}

bool isOpen(Ref<Object> place) {
    if (!isShowing(place)) return false;
    const auto* collider = place->find<Collider>();
    if (collider && !collider->isEnabled()) return false;
    return Rect{Vec2(0), kStageSize}.contains(middleOnStage(*place));
}

}  // namespace

void read(const Field& field, Gesture& out) {
    out = field.choice<Gesture>(
        {{"tap", Gesture::Tap}, {"hold", Gesture::Hold}, {"drag", Gesture::Drag}, {"rub", Gesture::Rub}});
}

Vec2 Hint::Advice::from() const {
    // The grip is an offset, so the point follows a target that moves between two looks.
    return stagePointOf(*target) + grip;
}

Vec2 Hint::Advice::to() const {
    return destination ? middleOnStage(*destination) : from();
}

void Hint::Cue::describe(Schema& schema) {
    FIELDS(gesture, targets, to, byName, stretches, pulsing, tag, unless);
    schema.field("while", whileShown);
}

std::optional<Hint::Advice> Hint::Cue::advice() const {
    if (!std::all_of(whileShown.begin(), whileShown.end(), isShowing)) return {};
    if (std::any_of(unless.begin(), unless.end(), isShowing)) return {};

    for (Ref<Object> target : targets) {
        if (!isShowing(target) || !offers(*target)) continue;
        const Ref<Object> destination = destinationFor(*target);
        // A cue without places is a gesture on the spot; one that lists places needs an open one.
        if (!destination && !to.empty()) continue;
        if (const auto point = input().pressPoint(*target)) {
            return Advice{gesture, target, destination, *point - stagePointOf(*target)};
        }
    }
    return {};
}

bool Hint::Cue::offers(const Object& target) const {
    if (!tag.empty() && target.tag() != tag) return false;
    const auto* pulse = target.find<HeartBeatAnimationEffect>();
    if (pulsing && !(pulse && pulse->isEnabled())) return false;
    const auto* item = target.find<Draggable>();
    // A stopped item rules out only a cue that leads somewhere; it can still be tapped.
    return to.empty() || stretches || !item || !item->isStop;
}

Ref<Object> Hint::Cue::destinationFor(const Object& target) const {
    const auto found = std::find_if(to.begin(), to.end(), [&](Ref<Object> place) {
        return isOpen(place) && (!byName || place->name() == target.name());
    });
    return found == to.end() ? Ref<Object>() : *found;
}

void Hint::describe(Schema& schema) {
    FIELDS(cues, idle, hand, ripple, dot, glow, ring);
}

void Hint::onAfterFrame() {
    if (input().isHeld() || input().wasReleased()) {
        idleFrames_ = 0;
        advice_.reset();
        return;
    }
    shownFor_ += kFrameSeconds;
    // Checked every frame, as the next look may be several frames away.
    if (advice_ && !isShowing(advice_->target)) advice_.reset();
    // At 60 frames a second an idle of 1.2 is over at frame 72, and the first look comes at frame
    // 80.
    if (++idleFrames_ >= idle * kFramesPerSecond && idleFrames_ % kFramesBetweenLooks == 0) choose();
}

void Hint::choose() {
    std::optional<Advice> next;
    for (auto cue = cues.begin(); cue != cues.end() && !next; ++cue) next = cue->advice();

    // The grip and destination may change without restarting the animation, as the age is kept for
    // the same target and gesture.
    const bool same = next && advice_ && next->target == advice_->target && next->gesture == advice_->gesture;
    if (!same) shownFor_ = 0;
    advice_ = next;
}

}  // namespace tt

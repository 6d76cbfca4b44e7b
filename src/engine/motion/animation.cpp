/*
 * Plays clips on objects through two behaviours that each own a playhead: one plays clips on
 * request, the other chooses them by state and flags. Both find a named clip in a map, hand it to
 * the playhead and advance that in onAnimate by the picture's seconds times speed. An unknown name
 * throws before the playhead or the state changes.
 */
#include "engine/motion/animation.h"

#include <algorithm>

#include "engine/scene/real_time.h"

namespace tt {
namespace {

const Clip& clipNamed(const Clips& clips, const std::string& name) {
    const auto found = clips.find(name);
    if (found == clips.end()) throw SceneError("there is no clip \"" + name + "\"");
    return found->second;
}

}  // namespace

void Animation::describe(Schema& schema) {
    FIELDS(clip, clips, playOnShow, speed);
    HANDLERS(play, playClip, stop);
}

void Animation::playClip(const std::string& name) {
    playhead_.play(clipNamed(clips, name));
}

void Animation::onEnable() {
    // A clip held by disabling the component still counts as playing, so enabling it carries on
    // instead of starting again.
    if (playOnShow && !isPlaying()) play();
}

void Animation::onDisable() {
    if (!object().isActive()) stop();
}

void Animation::onAnimate() {
    playhead_.advance(pictureSeconds(object()) * speed);
}

void Animator::describe(Schema& schema) {
    FIELDS(states, initial, transitions, speed);
    HANDLERS(play, setBool);
}

void Animator::play(const std::string& state) {
    playhead_.play(clipNamed(states, state));
    state_ = state;
}

bool Animator::getBool(std::string_view flag) const {
    const auto found = flags_.find(flag);
    // A flag that was never set counts as false, so a transition that asks for false can hold from
    // the start.
    return found != flags_.end() && found->second;
}

bool Animator::holds(const Transition& transition) const {
    // With no from, a transition into the current state is refused, or it would restart its clip
    // every frame.
    if (transition.from.empty() ? transition.to == state_ : transition.from != state_) return false;
    if (transition.atEnd && !playhead_.hasReachedEnd()) return false;
    return std::all_of(transition.when.begin(), transition.when.end(),
                       [&](const auto& flag) { return getBool(flag.first) == flag.second; });
}

void Animator::onAnimate() {
    if (state_.empty() && !initial.empty()) play(initial);
    const auto next = std::find_if(transitions.begin(), transitions.end(), [&](auto& t) { return holds(t); });
    // Chosen before advance, so atEnd sees an end reached in an earlier step and the last pose is
    // not skipped.
    if (next != transitions.end()) play(next->to);
    playhead_.advance(pictureSeconds(object()) * speed);
}

void Animator::onDisable() {
    if (object().isActive()) return;
    playhead_ = {};
    state_.clear();
    flags_.clear();
}

}  // namespace tt

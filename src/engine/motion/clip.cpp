/*
 * Reads the tracks of clips, works out their values and plays whole clips through time. A playhead
 * keeps a pointer to its clip, so the clip must stay alive and in place while it plays. Each
 * advance moves the time, poses the tracks and then raises the events passed, which may themselves
 * play or stop the same playhead.
 */
#include "engine/motion/clip.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

namespace tt {
namespace {

using Property = Clip::Property;

Vec3 with(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Looks for the same three components as fade, so a track that passes here gives fade something to
// set.
bool canFade(const Object& object) {
    return object.find<Group>() || object.find<SpriteRenderer>() || object.find<Image>();
}

void fade(Object& object, float alpha) {
    if (auto* group = object.find<Group>()) {
        group->alpha = alpha;
    } else if (auto* picture = object.find<SpriteRenderer>()) {
        picture->setAlpha(alpha);
    } else {
        object.get<Image>().color.a = alpha;
    }
}

}  // namespace

void read(const Field& field, Clip::Track& out) {
    std::string property;
    Schema schema(field);
    schema.field("on", out.on);
    schema.field("property", property);
    schema.field("keys", out.keys);
    schema.field("ease", out.ease);
    schema.rejectUnknownFields();

    if (property.empty() || out.keys.empty()) field.fail("needs a property and keys");
    if (!out.on) out.on = field.owner();
    // The result of find is dereferenced unchecked, which holds because a non-empty property means
    // that the item is there.
    out.property = field.item(*field.value().find("property"))
                       .choice<Property>({{"x", Property::X},
                                          {"y", Property::Y},
                                          {"angle", Property::Angle},
                                          {"scale", Property::Scale},
                                          {"scaleX", Property::ScaleX},
                                          {"scaleY", Property::ScaleY},
                                          {"alpha", Property::Alpha},
                                          {"shown", Property::Shown}});
    if (out.property == Property::Alpha && !canFade(*out.on))
        field.fail(out.on->path() + " has nothing to fade");
    // Two keys may share a time, which makes a jump: with [1, 0] and [1, 5] the value is 5 from
    // second 1 on.
    if (!std::is_sorted(out.keys.begin(), out.keys.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })) {
        field.fail("has keys out of order");
    }
}

float Clip::Track::valueAt(float time) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [&](Vec2 key) { return key.x > time; });
    // The first value holds before its key and the last one after its own. Between two keys
    // next->x is above time and last.x is not, so the divisor below is above zero.
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == keys.end() || property == Property::Shown) return last.y;
    return last.y + (next->y - last.y) * eased(ease, (time - last.x) / (next->x - last.x));
}

void Clip::Track::apply(float time) const {
    if (!on) return;
    const float value = valueAt(time);
    switch (property) {
        case Property::X: return on->setLocalPosition(with(on->localPosition(), 0, value));
        case Property::Y: return on->setLocalPosition(with(on->localPosition(), 1, value));
        case Property::Angle: return on->setLocalRotation(with(on->localRotation(), 2, value));
        case Property::Scale: return on->setLocalScale({value, value, 1});
        case Property::ScaleX: return on->setLocalScale(with(on->localScale(), 0, value));
        case Property::ScaleY: return on->setLocalScale(with(on->localScale(), 1, value));
        case Property::Alpha: return fade(*on, value);
        case Property::Shown: return on->setShown(value != 0);
    }
}

void Playhead::play(const Clip& clip) {
    clip_ = &clip;
    time_ = 0;
    fresh_ = true;
    playing_ = true;
    reachedEnd_ = false;
    ++takes_;
}

void Playhead::stop() {
    playing_ = false;
    ++takes_;
}

void Playhead::advance(float seconds) {
    if (!playing_) return;
    const Clip& clip = *clip_;
    const int take = takes_;
    const double before = time_;
    time_ += seconds;

    const bool atEnd = time_ >= clip.length - kFrameSeconds / 100;
    const float now = atEnd ? clip.length : time();
    const bool isFirstStep = std::exchange(fresh_, false);
    if (atEnd) {
        reachedEnd_ = true;
        playing_ = clip.loop;
        // A loop keeps what it overshot: with a length of 1, a time of 1.03 poses the end now and
        // goes on from 0.03. The slack can end a pass a little early, hence the floor of zero.
        time_ = clip.loop ? std::max(0.0, time_ - clip.length) : clip.length;
        fresh_ = true;
    }

    for (const Clip::Track& track : clip.tracks) track.apply(now);
    for (const Clip::Event& event : clip.events) {
        // The lower bound is exclusive, so an event on the edge between two steps is raised once.
        // The first step of a pass drops that bound, to catch events at 0 and in the time carried
        // over from the last pass.
        const bool passed =
            (isFirstStep || event.time > static_cast<float>(before)) && (atEnd || event.time <= now);
        // The playhead's own state is settled by now, so a play or stop called by an event stands,
        // and the changed count skips the events left.
        if (passed && take == takes_) event.actions.raise();
    }
}

}  // namespace tt

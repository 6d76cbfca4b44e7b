#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

class Field;

enum class Gesture { Tap, Hold, Drag, Rub };
void read(const Field& field, Gesture& out);  // "tap", "hold", "drag" or "rub"

// The hand that shows what to do next: the first of its cues that a finger could carry out right now.
// It belongs on a canvas of its own, and only draws, so it never takes a touch.
class Hint : public Behaviour, public Drawing {
public:
    // What the hand is acting out. Points are on the stage.
    struct Advice {
        Gesture gesture = Gesture::Tap;
        Ref<Object> target;
        Ref<Object> destination;  // absent for a gesture on the spot
        Vec2 grip{0};             // where to press, from the target's position

        Vec2 from() const;
        Vec2 to() const;
    };

    struct Cue {
        Gesture gesture = Gesture::Tap;
        Objects targets;
        Objects to;              // where a drag or a rub leads; only an open one counts
        bool byName = false;     // a target goes to the destination that has its name
        bool pulsing = false;    // a target counts only while its pulse hint is enabled
        bool stretches = false;  // a target reaches out from its place, so it counts although it is locked
        std::string tag;         // if given, a target counts only while it has this tag
        Objects whileShown;      // "while": all of them must be showing
        Objects unless;          // none of them may be showing

        void describe(Schema& schema);
        std::optional<Advice> advice() const;

    private:
        bool offers(const Object& target) const;
        Ref<Object> destinationFor(const Object& target) const;
    };

    std::vector<Cue> cues;
    float idle = 1.2f;  // seconds without a finger before the hand comes
    Sprite hand, ripple, dot, glow, ring;

    void describe(Schema& schema) override;
    const std::optional<Advice>& advice() const { return advice_; }

    void onAfterFrame() override;
    void draw(Painter& painter) const override;

private:
    void choose();

    std::optional<Advice> advice_;
    int idleFrames_ = 0;
    float shownFor_ = 0;  // seconds since this advice came up
};

}  // namespace tt

#pragma once

#include <map>

#include "engine/motion/ease.h"
#include "engine/scene/binding.h"

namespace tt {

// A timeline of values for objects, and of events.
struct Clip {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Shown };

    struct Track {
        Ref<Object> on;  // the clip's own object unless the scene names another
        Property property = Property::Angle;
        std::vector<Vec2> keys;    // [seconds, value], in order of time
        Ease ease = Ease::Smooth;  // between each two keys; `shown` jumps at its keys

        float valueAt(float time) const;
        void apply(float time) const;
    };

    struct Event {
        float time = 0;
        Binding<> actions;

        void describe(Schema& schema) { FIELDS(time, actions); }
    };

    float length = 1;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    void describe(Schema& schema) { FIELDS(length, loop, tracks, events); }
};

void read(const Field& field, Clip::Track& out);

using Clips = std::map<std::string, Clip, std::less<>>;

// A place in a clip.
class Playhead {
public:
    void play(const Clip& clip);
    void stop();
    bool isPlaying() const { return playing_; }
    bool hasReachedEnd() const { return reachedEnd_; }  // at least once
    float time() const { return static_cast<float>(time_); }

    // Poses the objects, then raises the events that were passed.
    void advance(float seconds);

private:
    const Clip* clip_ = nullptr;
    double time_ = 0;
    bool fresh_ = false;  // at the start of a pass, with no event raised yet
    int takes_ = 0;       // counts plays and stops, so that an event which causes one ends the advance
    bool playing_ = false;
    bool reachedEnd_ = false;
};

}  // namespace tt

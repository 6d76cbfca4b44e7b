#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "platform/input_event.h"

namespace tt {

class Image;

// Fingers and keys. A finger keeps what it pressed until it lifts, and each press gets its release.
// Stage points are pixels from the top left.
class Input {
public:
    // "The pointer" is the finger being delivered; between deliveries, the last one that pressed something,
    // or else the last one down.
    Vec2 pointerOnStage() const { return pointer_; }
    Vec2 pointerInWorld() const;
    bool isHeld() const { return !fingers_.empty(); }
    bool wasReleased() const { return released_; }  // in this frame
    bool isPressing(const Object& object) const;

    bool backPressed() const { return back_; }  // in this frame
    float horizontalAxis() const { return axis_; }
    const std::string& typed() const { return typed_; }  // in this frame; '\b' is a backspace
    // Set for the one frame in which the game went to the background or came back.
    bool lostFocus() const { return lostFocus_; }
    bool gainedFocus() const { return gainedFocus_; }

    // The control pressed last.
    Ref<Object> selected() const { return selected_; }

    // What a finger at that point would press: interface first, then the topmost touchable collider.
    Ref<Object> targetAt(Vec2 stagePoint) const;
    // A point where a finger would press the object, near its middle; none if it is off stage or covered.
    std::optional<Vec2> pressPoint(const Object& object) const;

    struct Target {
        Ref<Object> object;
        Rect rect;  // on the stage
    };
    // All that a finger can press now.
    std::vector<Target> targets() const;

    // Gives the finger being delivered to another object, for a scroll view that takes over from a button.
    void handOver(Object& object);
    // Whether the release being delivered is a finger lifting on what it pressed, not a press cut short.
    bool isClick() const { return click_; }

    // For the engine.
    void post(const InputEvent& event) { queue_.push_back(event); }
    void deliver();
    void enlist(Image& image) { images_.push_back(&image); }
    void dismiss(Image& image) { std::erase(images_, &image); }

private:
    struct Finger {
        int id;
        Vec2 at;
        Ref<Object> target = {};
        std::vector<Ref<Behaviour>> listeners = {};  // those that heard the press
    };

    std::optional<Rect> pressableRect(const Object& object) const;
    void aimPointer();
    void handle(const InputEvent& event);
    void press(Finger& finger, Object& target);
    void release(Finger& finger, bool click);
    void lift(int id, bool deliberate);

    std::vector<InputEvent> queue_;
    std::vector<Image*> images_;  // all that are live
    std::vector<Finger> fingers_;
    Finger* delivering_ = nullptr;
    Vec2 pointer_ = kStageSize / 2.0f;
    Ref<Object> selected_;
    std::string typed_;
    float axis_ = 0;
    bool released_ = false, click_ = false, back_ = false, lostFocus_ = false, gainedFocus_ = false;
};

Input& input();

// Where an object's position, or a rectangle in its own units, is on the stage, through whichever
// camera shows it; and the reverse.
Vec2 stagePointOf(const Object& object);
Rect stageRectOf(const Object& object, const Rect& local);
Vec2 pointWithin(const Object& object, Vec2 stagePoint);

}  // namespace tt

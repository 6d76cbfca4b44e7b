#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace tt {

// Turns its object while enabled.
class Spinner : public Behaviour {
public:
    float speed = 1;  // degrees a physics step, anticlockwise

    void describe(Schema& schema) override;
    void onPhysicsStep() override;
};

// Two types, so that a tyre can carry one for each direction.
class Rotate : public Spinner {};
class Rotate2 : public Spinner {};

// A wheel that turns as far as it travels, whatever moves its vehicle.
class Rolling : public Behaviour {
public:
    float radius = 0.5f;  // in its own units

    void describe(Schema& schema) override;
    void onStart() override { lastX_ = object().position().x; }
    void onAfterFrame() override;

private:
    float lastX_ = 0;
};

// A pupil that looks towards the finger, and glides back when it lifts.
class EyeMovement : public Behaviour {
public:
    void onFrame() override;

private:
    void onCreate() override;

    Vec3 StartPos{0};  // the local position of rest
};

// An endless blink, also while the game is paused.
class EyeClose : public Behaviour {
public:
    Ref<Object> closeEye;  // the eyelids

    void describe(Schema& schema) override;

private:
    void onEnable() override;
    Routine CloseEye();

    std::optional<int> timesHidden_;  // when the blinking began
};

// Shows some objects, or opens their box colliders, for as long as its own object is pressed.
class OnOff : public Behaviour {
public:
    Objects Hand;
    bool isCollider = false;

    void describe(Schema& schema) override;
    void onPress() override { switchHand(true); }
    void onRelease() override { switchHand(false); }

private:
    void switchHand(bool on);
};

// Sets the main camera's zoom from the screen's shape.
class AutoResolution : public Behaviour {
public:
    void onStart() override;
};

}  // namespace tt

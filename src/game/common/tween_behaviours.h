#pragma once

#include "engine/motion/tween.h"

namespace tt {

// Enabling one resumes its object's tweens and starts its own; disabling it pauses them all.
class TweenHelper : public Behaviour {
public:
    Vec3 FinalScale{0};  // the target, be it a position, angles or a scale
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    float time = 1;

    void describe(Schema& schema) override;

private:
    void onEnable() override;
    void onDisable() override;
    virtual void startTween() = 0;
};

// Moves to a local position, linearly whatever its easeType.
class MoveHelper : public TweenHelper {
    void startTween() override;
};

// Two types, so that an object can carry both and have them switched apart.
class MoveHelperGen : public MoveHelper {};
class MoveHelperGenZ : public MoveHelper {};

// Turns to world angles.
class RotateHelper : public TweenHelper {
    void startTween() override;
};

class ScaleHelper2 : public TweenHelper {
public:
    float delay = 0;

    void describe(Schema& schema) override;

private:
    void startTween() override;
};

// An endless slow swell from the scale at which it was enabled. Disabling it does not stop it.
class Breathing : public Behaviour {
public:
    float amount = 0.05f;  // added to the scale at the top of a breath

    void describe(Schema& schema) override;

private:
    void onEnable() override;
};

// Idles like a vehicle, at a pace of its own, so that neighbours bob out of step.
class vibration : public Behaviour {
public:
    void onStart() override;
};

// The endless bob and wobble of a running engine.
void startIdling(Object& vehicle, float bobSeconds, float wobbleSeconds);

// Shows a picture, grows it in two steps until it covers the stage, and hides it again.
Routine growOverStage(Ref<Object> picture);

}  // namespace tt

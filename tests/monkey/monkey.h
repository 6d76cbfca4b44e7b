#pragma once

#include "engine/core/dice.h"
#include "game/common/hint.h"
#include "support/test_game.h"

namespace tt {

// A child with no plan. It jabs, drags and holds with several fingers, at real targets and at nothing, and
// now and then does what the hand shows, which takes it deep into a level.
class Monkey {
public:
    Monkey(TestGame& game, unsigned seed) : game_(game), dice_(seed) {}

    bool leavesLevels = false;  // whether it presses Home

    // Each does one thing, which takes from a few frames to a few seconds.
    void misbehave();
    void followHint();

    void liftAllFingers();

private:
    static constexpr int kFingers = 3;

    std::optional<Vec2> somePlace();
    Vec2 anywhere();
    void touch(InputEvent::Kind kind, int finger, Vec2 point);
    void slide(int finger, Vec2 to, int frames);
    void lift(int finger);
    void scrub(const Hint::Advice& advice);

    TestGame& game_;
    Dice dice_;
    std::optional<Vec2> fingers_[kFingers];
};

}  // namespace tt

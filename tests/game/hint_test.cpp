/*
 * Checks what the hint hand points at in a small baked scene, and when it withdraws. A test
 * changes the scene, lets the hand look again through shown() and compares the names it reports.
 * The changes pile up within a test, so the order of its steps matters.
 */
#include "game/common/hint.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/common/draggable.h"
#include "game/common/pulse_hint.h"
#include "support/test_game.h"

namespace tt {
namespace {

class Hints : public testing::Test {
protected:
    const std::optional<Hint::Advice>& advice() { return game.get<Hint>("Hint").advice(); }

    // What the hand shows once it has had time to look, as "target" or "target > destination".
    std::string shown() {
        game.wait(1.4f);
        if (!advice()) return "";
        return advice()->target->name() +
               (advice()->destination ? " > " + advice()->destination->name() : "");
    }

    TestGame game{"tests/interface_kit"};
};

TEST_F(Hints, ShowTheFirstThingThatCanBeDone) {
    // Names carry no path: the item items/apple is to be dragged to places/apple.
    EXPECT_EQ(shown(), "apple > apple");
    game.get<Collider>("places/apple").disable();
    EXPECT_EQ(shown(), "corn > corn");
    game.get<Draggable>("items/corn").isStop = true;
    EXPECT_EQ(shown(), "Forward");
    game.get<HeartBeatAnimationEffect>("Effects").enable();
    EXPECT_EQ(shown(), "Effects");
    game["LevelUp"].show();
    EXPECT_EQ(shown(), "");
}

TEST_F(Hints, HeedWhatMustBeShownOrHidden) {
    game["items"].hide();
    game["effects"].show();
    EXPECT_EQ(shown(), "");
    game["effects"].destroy();
    EXPECT_EQ(shown(), "Forward");
    game["bar"].hide();
    EXPECT_EQ(shown(), "");
}

TEST_F(Hints, GiveWayToAFingerAndFollowTheCamera) {
    // Lets the hand appear first, so that the press has something to take away.
    shown();
    game.press({640, 60});
    EXPECT_EQ(shown(), "");
    game.release();
    // Shorter than the wait in shown(), so the hand must not be back yet.
    game.wait(0.5f);
    EXPECT_FALSE(advice());
    ASSERT_EQ(shown(), "apple > apple");

    // No frame is played after this, so the points must be worked out when asked for, not
    // remembered from the old camera size.
    game.get<Camera>("Main Camera").size = 5;
    EXPECT_LT(glm::distance(advice()->from(), stagePointOf(game["items/apple"])), 2);
    EXPECT_LT(glm::distance(advice()->to(), stagePointOf(game["places/apple"])), 2);
}

}  // namespace
}  // namespace tt

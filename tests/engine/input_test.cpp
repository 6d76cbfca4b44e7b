/*
 * Sends touches and keys to a running scene and checks what they reach. Buttons leave their latest
 * state in the preferences under their own names, where stateOf() finds it, and targetAt() and
 * pressPoint() are asked directly what a finger would hit.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/group.h"
#include "support/test_game.h"

namespace tt {
namespace {

using Kind = InputEvent::Kind;

// What a button of the scene stores under its own name.
constexpr int kUntouched = 0, kPressed = 1, kReleased = 2, kClicked = 3;

struct Fingers : testing::Test {
    TestGame game{"tests/fingers"};

    void send(InputEvent event) {
        // Posting alone is not enough; the step lets the game act on the event before anything is
        // checked.
        input().post(event);
        game.step();
    }
    static int stateOf(const char* button) { return preferences().getInt(button); }
    static std::string nameAt(Vec2 point) {
        const Ref<Object> target = input().targetAt(point);
        return target ? target->name() : "";
    }
};

TEST_F(Fingers, ReachTheInterfaceFirstThenTheTopmostTouchableCollider) {
    EXPECT_EQ(nameAt({240, 160}), "left");
    EXPECT_EQ(nameAt({660, 360}), "front");
    EXPECT_EQ(nameAt({710, 360}), "back");
    EXPECT_EQ(nameAt({850, 360}), "");
    // No point of it can be pressed while \"left\" lies over it.
    EXPECT_FALSE(input().pressPoint(game["covered"]));

    // Without its picture the button no longer catches fingers, so what it covered is reached.
    game.get<Image>("left").disable();
    EXPECT_EQ(nameAt({240, 160}), "covered");
    game.get<Group>("group").interactable = false;
    EXPECT_EQ(nameAt({640, 160}), "");
}

TEST_F(Fingers, EveryPressGetsItsRelease) {
    const struct {
        const char* meanwhile;
        std::function<void()> happen;
        int ends;
    } cases[] = {
        {"nothing", [] {}, kClicked},
        {"slid off", [&] { game.moveTo("front"); }, kReleased},
        {"focus lost", [&] { send({Kind::FocusLost}); }, kReleased},
        {"disabled", [&] { game.get<Button>("left").disable(); }, kReleased},
        {"hidden", [&] { game["Canvas"].hide(); }, kReleased},
    };
    for (const auto& c : cases) {
        game.get<Button>("left").enable();
        game.press("left");
        // The stored state outlives a case, so seeing kPressed first proves that the later value
        // comes from this press.
        EXPECT_EQ(stateOf("left"), kPressed) << c.meanwhile;
        c.happen();
        // In some cases the button has had its release by now; this one must not change the
        // result.
        game.release();
        EXPECT_EQ(stateOf("left"), c.ends) << c.meanwhile;
        EXPECT_FALSE(input().isHeld());
    }
}

TEST_F(Fingers, EachKeepsItsOwnTargetWhileAHandRestsOnScenery) {
    // This finger rests where nothing can be touched, and must not hold up the others.
    game.press({850, 360}, 0);
    game.press("front", 1);
    game.press("right", 2);
    game.press("right", 3);
    game.moveTo({740, 460}, 1);
    game.release(3);
    // (740, 460) is 100 pixels right of and below the middle of the stage. The front ends one unit
    // right and one down, as world y runs upwards.
    EXPECT_NEAR(glm::distance(game["front"].position(), Vec3(1, -1, 0)), 0, 1e-4);
    // Finger 2 still holds the button, so lifting finger 3 neither releases nor clicks it.
    EXPECT_EQ(stateOf("right"), kPressed);
    game.release(2);
    EXPECT_EQ(stateOf("right"), kClicked);
    EXPECT_EQ(input().selected()->name(), "right");
}

TEST_F(Fingers, SlideAScrollViewFromAButtonWithoutClickingIt) {
    // It starts out of view, and sliding the row brings it within reach.
    EXPECT_FALSE(input().pressPoint(game["far"]));
    game.press("near");
    game.moveTo({600, 610});
    game.moveTo({300, 610});
    game.release();
    EXPECT_EQ(stateOf("near"), kReleased);
    EXPECT_EQ(stateOf("far"), kUntouched);
    EXPECT_EQ(game.get<Scrollbar>("bar").value(), 1);
    EXPECT_TRUE(input().pressPoint(game["far"]));

    // The bar and the row are tied both ways: setting the bar moves the row back.
    game.get<Scrollbar>("bar").setValue(0);
    game.step();
    EXPECT_EQ(game["row"].localPosition().x, 0);
}

TEST_F(Fingers, SetSlidersTogglesAndTextFields) {
    game.tap({290, 360});
    EXPECT_NEAR(game.get<Slider>("slider").value(), 7.5f, 1e-3);
    game.tap("toggle");
    EXPECT_TRUE(game["tick"].isShown());

    game.tap("field");
    EXPECT_TRUE(game.device.textInput);
    send({.kind = Kind::Text, .text = "abcé!"});
    send({Kind::Backspace});
    // One backspace leaves \"abc\", so the field did not take all five characters. In UTF-8 é is
    // two bytes, and neither may be left behind.
    EXPECT_EQ(game.get<TextField>("field").text(), "abc");
    game.tap("toggle");
    // Tapping another control takes the keyboard away from the field.
    EXPECT_FALSE(game.device.textInput);
}

}  // namespace
}  // namespace tt

/*
 * Checks the small behaviours that many scenes share: a vehicle's moves, looping helpers, a
 * beating hint, eyes, a switch, the camera's size and the sound banks. The fixture loads one scene
 * of test objects, and the tests find them by name. A test sets a behaviour going, advances frames
 * with step or wait, then reads positions, angles, visibility or sounds. Nothing moves on until
 * the test advances the game, so checks made directly after a call see its immediate effect. Two
 * tests stop the game clock to show that a behaviour runs without it.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/car_controller.h"
#include "game/common/pulse_hint.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "support/test_game.h"

namespace tt {
namespace {

// An absolute tolerance, used for distances and degrees alike, that absorbs the rounding of many
// small frame steps.
constexpr float kClose = 1e-3f;

// The test framework builds a new fixture, and with it a newly loaded scene, for each test, so no
// state passes between tests.
class Common : public testing::Test {
protected:
    // Looked up on each call instead of being kept, because a test may load the scene again and
    // must then reach the new truck.
    CarController& car() { return game.get<CarController>("truck"); }

    TestGame game{"tests/common"};
};

TEST_F(Common, aVehiclesMovesAddUpAndTurnItsTyres) {
    // The pedal moves 0.01 a frame, and an automatic move adds its own step: 10 × 0.01 + 10 × 0.03
    // = 0.4. The front tyre turns one degree against each 0.01 driven, even when the bound holds
    // the truck back. The back tyre answers the forward pedal alone. In the last row the truck is
    // held at 0.05 and the automatic step still lands on top, hence 0.08.
    const struct {
        const char* name;
        bool forward, backward, restricted;
        float autoStep;
        float x, frontDegrees, backDegrees;  // ten frames later
    } cases[] = {
        {"forward", true, false, false, 0, 0.1f, -10, -10},
        {"backward", false, true, false, 0, -0.1f, 10, 0},
        {"both", true, true, false, 0, 0, 0, -10},
        {"forward and auto", true, false, false, 0.03f, 0.4f, -40, -10},
        {"auto backward", false, false, false, -0.03f, -0.3f, 30, 0},
        {"at its bound", true, false, true, 0, 0.05f, -10, -10},
        {"auto, one step past its bound", false, false, true, 0.03f, 0.08f, -30, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Loading the scene again puts the truck and tyres back at their start, otherwise each row
        // would add to the one before.
        game.start("tests/common");
        car().isRestricted = row.restricted;
        if (row.forward) car().Forward();
        if (row.backward) car().BackWard();
        // The sign in the table becomes the direction flag and the size becomes the step. The
        // duration of 5 far outlasts the ten frames, so the move can't end during a row.
        if (row.autoStep != 0) car().AutoMove(row.autoStep > 0, std::abs(row.autoStep), 5);
        game.step(10);
        EXPECT_NEAR(game["truck"].position().x, row.x, kClose);
        EXPECT_NEAR(signedAngle(game["front/tyre"].localRotation().z), row.frontDegrees, kClose);
        EXPECT_NEAR(signedAngle(game["back/tyre"].localRotation().z), row.backDegrees, kClose);
        EXPECT_TRUE(game["smoke"].isShown());
    }
}

// The first move is due to end at 1 s and the second, begun at 0.5 s, at 1.5 s. The last check
// comes at 1.05 s, so a false flag there can only be the first timer's doing. Releasing the pedal
// in between must leave the flag set.
TEST_F(Common, anAutoMoveEndsWithItsFirstTimerAndNotWithThePedal) {
    car().AutoMove(true, 0.03f, 1);
    game.wait(0.5f);
    car().AutoMove(true, 0.03f, 1);
    car().ZeroVelocity();
    EXPECT_TRUE(car().isAutoMove);
    game.wait(0.55f);
    EXPECT_FALSE(car().isAutoMove);
}

TEST_F(Common, trackAndDustRunWhileThePedalIsHeld) {
    // Writes one letter for each renderer that is on in a frame. Both on would give "Ab" and
    // neither would give nothing, so an exact match also proves that the two pictures take turns.
    const auto pictures = [&](int frames) {
        std::string seen;
        // The step sits in the loop's increment, so each frame is read before the game advances
        // and the first letter shows the state left by the call just made.
        for (int frame = 0; frame < frames; ++frame, game.step()) {
            seen += game.get<SpriteRenderer>("track").isEnabled() ? "A" : "";
            seen += game.get<SpriteRenderer>("track/other").isEnabled() ? "b" : "";
        }
        return seen;
    };
    // With the game clock stopped, the track must still swap its pictures, so its cycle can't rest
    // on scaled time.
    gameClock().scale = 0;
    car().Forward();
    EXPECT_TRUE(car().HallParticles->isPlaying());
    // Each picture lasts six frames: 15 frames are six, six and the first three of the next round.
    EXPECT_EQ(pictures(15), "AAAAAAbbbbbbAAA");

    car().ZeroVelocity();
    car().BackWard();
    EXPECT_FALSE(car().HallParticles->isPlaying());
    EXPECT_EQ(pictures(14), "AAAAAAbbbbbbAA") << "one cycle, not two out of step";

    car().ZeroVelocity();
    // The previous count ended two frames into a picture. Four more complete its six, then the
    // other picture comes on and stays, so a release lets the current picture finish before the
    // cycle halts.
    EXPECT_EQ(pictures(20), "AAAAbbbbbbbbbbbbbbbb");
}

TEST_F(Common, aHelperRunsWhileEnabledAndGoesOnFromWhereItPaused) {
    // The values are the z part of the named property after 0.5 s and 1 s of enabled time.
    // RotateHelper goes from 10 to 40, four times the angle in twice the time, so it speeds up,
    // while Rotate2 turns evenly. ScaleHelper2 has already arrived at the half second.
    const struct {
        const char* name;
        Vec3 (Object::*property)() const;
        float afterHalfASecond, afterOne;
    } cases[] = {
        {"MoveHelperGen", &Object::localPosition, 1, 2}, {"MoveHelperGenZ", &Object::localPosition, 0.5f, 1},
        {"RotateHelper", &Object::rotation, 10, 40},     {"ScaleHelper2", &Object::localScale, 2, 2},
        {"Rotate2", &Object::rotation, -30, -60},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Object& object = game[row.name];
        // Fetched by the base type, so one loop can switch helpers of different classes on and
        // off.
        Behaviour& helper = object.get<Behaviour>();
        helper.enable();
        game.wait(0.5f);
        helper.disable();
        // Time spent disabled must not count. If it did, Rotate2 would stand near -48 here instead
        // of -30.
        game.wait(0.3f);
        EXPECT_NEAR(signedAngle((object.*row.property)().z), row.afterHalfASecond, kClose);
        helper.enable();
        game.wait(0.5f);
        EXPECT_NEAR(signedAngle((object.*row.property)().z), row.afterOne, kClose);
    }
}

// Unlike the helpers above, this one isn't stopped by disabling it. Each half swing takes 0.5 s,
// so the scale alternates between 1.05 and 1.
TEST_F(Common, breathingGoesOnOnceBegun) {
    game.get<Breathing>("Breathing").enable();
    game.get<Breathing>("Breathing").disable();
    for (const float scale : {1.05f, 1.0f, 1.05f}) {
        game.wait(0.5f);
        EXPECT_NEAR(game["Breathing"].localScale().x, scale, kClose);
    }
}

TEST_F(Common, theHintFinishesItsBeatAndSurvivesBeingHidden) {
    Object& hint = game["hint"];
    // Counts the frames in which the scale is exactly 1.1 times the resting (-2, 1). A beat has to
    // keep the mirrored x, and its peak must last a single frame, or the count would be too high.
    const auto beatsIn = [&](float seconds) {
        int beats = 0;
        for (int frame = 0; frame < framesIn(seconds); ++frame) {
            game.step();
            beats += Vec2(hint.localScale()) == Vec2(-2, 1) * 1.1f;
        }
        return beats;
    };
    EXPECT_EQ(beatsIn(2.55f), 3);

    hint.get<HeartBeatAnimationEffect>().disable();
    // Disabling lets one more beat through, after which the scale must be back at rest exactly,
    // not stuck part of the way.
    EXPECT_EQ(beatsIn(3), 1);
    EXPECT_EQ(hint.localScale(), Vec3(-2, 1, 1));

    hint.get<HeartBeatAnimationEffect>().enable();
    game.step(5);
    // Hidden five frames after being enabled, the hint must take up its rhythm again once shown,
    // without a second call to enable.
    hint.hide();
    hint.show();
    EXPECT_EQ(beatsIn(1.5f), 2);
}

// The pupil rests at (1, 1) and strays by 0.1 on both axes at once. A round limit of 0.1 would
// allow only about 0.07 on each, so the limit works per axis. After the release it returns to its
// rest exactly.
TEST_F(Common, aPupilFollowsTheFingerWithinItsSquare) {
    game.press({10, 710});
    game.wait(2);
    EXPECT_NEAR(distance(game["pupil"].localPosition(), Vec3(0.9f, 0.9f, 0)), 0, kClose);
    game.release();
    game.wait(0.5f);
    EXPECT_EQ(game["pupil"].localPosition(), Vec3(1, 1, 0));
}

TEST_F(Common, eyesHiddenInABlinkOpenAndBlinkAgain) {
    Object& eyes = game["eyes"];
    gameClock().scale = 0;
    game.waitUntil([&] { return game["lids"].isShown(); }, 2.1f);
    // Hidden while the lids are down, which cuts the blink off in the middle. Showing the eyes
    // again must open them at once, and a later blink must both come and end.
    eyes.hide();
    eyes.show();
    EXPECT_FALSE(game["lids"].isShown());
    game.waitUntil([&] { return game["lids"].isShown(); }, 2.1f);
    game.wait(0.35f);
    EXPECT_FALSE(game["lids"].isShown());
}

TEST_F(Common, aSwitchHoldsEitherObjectsOrTheirColliders) {
    for (const bool isCollider : {false, true}) {
        // The flag chooses what a press turns on: the lamp itself or only its collider. The other
        // one must stay off, and a release must turn off whichever was on.
        game.get<OnOff>("switch").isCollider = isCollider;
        game.press("switch");
        EXPECT_EQ(game["lamp"].isShown(), !isCollider);
        EXPECT_EQ(game.get<BoxCollider>("lamp").isEnabled(), isCollider);
        game.release();
        EXPECT_FALSE(game["lamp"].isShown() || game.get<BoxCollider>("lamp").isEnabled());
    }
}

TEST_F(Common, onlyAVeryTallScreenZoomsFurtherOut) {
    // Height over width decides: 2400 / 1080 is about 2.22 and gets the larger size, while 2000 /
    // 1080, about 1.85, doesn't. The landscape screen keeps the ordinary size too.
    const std::pair<PixelSize, float> cases[] = {
        {{1080, 2400}, 7.6f}, {{1080, 2000}, 6.4f}, {{1280, 720}, 6.4f}};
    for (const auto& [screen, size] : cases) {
        game.device.screen = screen;
        // Called by hand because the screen is changed after the scene has loaded, and the size
        // has to be worked out anew for each row.
        game.get<AutoResolution>("Main Camera").onStart();
        EXPECT_EQ(mainCamera().size, size);
    }
}

TEST_F(Common, aBankSpeaksEveryLineAndGoesWithItsScene) {
    // No frame passes between the calls, so lines already started are still playing when checked,
    // and fifty calls are enough to reach each line.
    for (int i = 0; i < 50; ++i) sounds::Instance->Speak();
    for (const auto& line : sounds::Instance->SpeakingSounds) EXPECT_TRUE(line->isPlaying());

    // The sound is named by a pointer to member, so the caller needs no bank in hand. That is what
    // lets the same kind of call be made below when no bank exists.
    SoundManager::play(&SoundManager::PickSound);
    EXPECT_TRUE(SoundManager::Instance->PickSound->isPlaying());
    EXPECT_NO_THROW(SoundManager::play(&SoundManager::nutsound));

    // Loading another scene must clear the bank's Instance, and a play after that must be harmless
    // rather than reach into the old scene.
    game.start("tests/audio");
    EXPECT_FALSE(sounds::Instance);
    EXPECT_NO_THROW(sounds::play(&sounds::PickSound));
}

}  // namespace
}  // namespace tt

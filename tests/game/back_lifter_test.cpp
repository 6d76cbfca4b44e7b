/*
 * Opens the back lifter's scene with a stored activity number and checks which activity comes up
 * and how its events are counted. Lifter steps the scene until its manager can be used and then
 * passes calls on to it, so game->PickCar() reaches the manager while game.wait() moves the game
 * on.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/activities/working_level_manager.h"
#include "game/common/sound_banks.h"
#include "support/test_game.h"

namespace tt {
namespace {

struct Lifter : TestGame {
    explicit Lifter(int number) : TestGame("BackLifter", {{"ActivityNumber", number}}) { step(2); }
    WorkingLevelManager* operator->() const { return &*WorkingLevelManager::Instance; }
};

TEST(BackLifter, StoredNumberChoosesOneActivity) {
    // 14 repeats activity 7, so the numbers after it sit one lower: 15 gives 14 and 20 gives 19.
    // Numbers outside the range, such as 21 and -1, fall back to 0.
    const std::pair<int, int> cases[] = {{0, 0}, {13, 13}, {14, 7}, {15, 14}, {20, 19}, {21, 0}, {-1, 0}};
    for (const auto& [number, activity] : cases) {
        Lifter game(number);
        for (int i = 0; i < game->Activities.size(); ++i) {
            EXPECT_EQ(game->Activities[i]->isShown(), i == activity) << number << ", activity " << i;
            EXPECT_EQ(game->Trucks[i]->isShown(), i == activity) << number << ", truck " << i;
        }
    }
}

TEST(BackLifter, EventsBeyondTheCountAreRefused) {
    const struct {
        int number;
        void (ActivitySet::*event)();
        int ActivitySet::*counter;
        int count;
    } cases[] = {
        {7, &ActivitySet::AnimationComplete8, &ActivitySet::counter, 6},
        {11, &ActivitySet::AnimationComplete12A, &ActivitySet::counter2, 5},
        {16, &ActivitySet::Anim17Complete, &ActivitySet::counter2, 7},
    };
    for (const auto& [number, event, counter, count] : cases) {
        Lifter game(number);
        ActivitySet& set = *WorkingLevelManager::Instance;
        // Two events too many: number 7 gets eight, and its counter must stop at 6.
        for (int i = 0; i < count + 2; ++i) (set.*event)();
        EXPECT_EQ(set.*counter, count) << number;
    }
}

TEST(BackLifter, OnlyTheDrillSounds) {
    // 14 drills because it leads to the same activity as 7.
    for (const auto& [number, drills] : {std::pair{7, true}, {14, true}, {6, false}, {13, false}}) {
        Lifter game(number);
        game->StarAnim();
        EXPECT_EQ(sounds::Instance->DrillSound->isPlaying(), drills) << number;
        game->StopAnim();
        EXPECT_FALSE(sounds::Instance->DrillSound->isPlaying()) << number;
    }
}

TEST(BackLifter, SecondPressDuringALiftIsRefused) {
    Lifter game(0);
    game->PickCar();
    // Half a second is well inside the lift, so the second press must be ignored and not counted.
    game.wait(0.5f);
    game->PickCar();
    game.wait(7);
    EXPECT_EQ(game->counter, 1);
}

TEST(BackLifter, CutterRaisedOnItsWayDownDoesNotCut) {
    Lifter game(20);
    game->CropON();
    // The cutter is still on its way down here. The wait after raising it would let a delayed
    // start of the cutting switch the collider on.
    game.wait(0.2f);
    game->CropOFf();
    game.wait(1);
    EXPECT_FALSE(game->car->get<BoxCollider>().isEnabled());
}

}  // namespace
}  // namespace tt

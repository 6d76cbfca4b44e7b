/*
 * Checks the free helper functions that move, scale, fade and measure objects, together with a few
 * that work on plain arrays. Tweens are tested by reading a value at once and again after a known
 * time. Callbacks name an object and a method as text, and are observed through the volume of an
 * audio source. Calls that can't be satisfied, such as a count larger than the array, have to
 * throw SceneError.
 */
#include "game/common/extension_methods.h"

#include <gmock/gmock.h>

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/ui/group.h"
#include "support/test_game.h"

namespace tt::ExtensionMethods {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Extensions : public testing::Test {
protected:
    TestGame game{"tests/extensions"};
};

TEST_F(Extensions, eachMoveStartsAndEndsWhereItShould) {
    using Move = void (*)(Object & thing, Object & start, Object & end);
    // Start lies at x = -2, end at 5, and the thing's own place is 1. At 1.25 s the looping moves
    // are a quarter into their second run over 7 units. moveToLoop is on its way back, 5 - 1.75 =
    // 3.25, while arrowhandAnim has begun again from the start, -2 + 1.75 = -0.25. The last row
    // adds its offset of 2 to the end: 5 + 2 = 7.
    const struct {
        Move move;
        float firstX, laterX;  // at once, and after a second and a quarter
    } cases[] = {
        {[](auto& thing, auto& start, auto& end) { moveTo(thing, start, end, 1); }, -2, 5},
        {[](auto& thing, auto& start, auto& end) { moveToLoop(thing, start, end, 1); }, -2, 3.25f},
        {[](auto& thing, auto& start, auto& end) { arrowhandAnim(thing, start, end, 1); }, -2, -0.25f},
        {[](auto& thing, auto& start, auto&) { moveFromEffect(thing, start, Ease::OutBack, 1); }, -2, 1},
        {[](auto& thing, auto& start, auto& end) {
             moveToEffectHome(thing, start, end, Ease::Linear, 1, {});
         },
         5, 1},
        {[](auto& thing, auto&, auto& end) { thing.show(), moveTo(thing, end, 2, 0, 1); }, 5, 7},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        game.start("tests/extensions");
        row.move(game["thing"], game["start"], game["end"]);
        // Read before any frame has run, so the helper itself must put the thing at its starting
        // point. Leaving that to the first frame would show it in the wrong place.
        EXPECT_NEAR(game["thing"].position().x, row.firstX, 1e-3);
        game.wait(1.25f);
        EXPECT_NEAR(game["thing"].position().x, row.laterX, 1e-3);
    }
}

TEST_F(Extensions, callbacksReachTheirHandlerAndOutliveTheirTarget) {
    const AudioSource& script = game.get<AudioSource>("script");
    // The volume runs from 0 to 0.5 in a second, so it is 0.25 halfway. It can't pass 0.5 this
    // way, so the 1 found after two seconds must come from the callback of popUp.
    ValueUpdate(game["start"], 0, 0.5f, 1, game["script"], "setVolume");
    popUp(game["thing"], 0, 1, 2, {game["script"], "setVolume", 1});
    game.wait(0.5f);
    EXPECT_NEAR(script.volume(), 0.25f, 1e-3);
    game.wait(1.5f);
    EXPECT_EQ(script.volume(), 1);

    RotateTo(game["thing"], game["start"], game["end"], 1, {game["script"], "play"});
    // The callback's target goes while the turn is still running. The turn must nevertheless reach
    // its 50 degrees and end without trouble.
    game["script"].destroy();
    game.wait(1);
    EXPECT_NEAR(game["thing"].rotation().z, 50, 1e-3);
}

TEST_F(Extensions, aDreamGrowsToItsWidthAndAResetMayHide) {
    // The scale has to be zero before the first frame, or the thing would flash at full size
    // before it starts to grow.
    DreamShow(game["thing"]);
    EXPECT_EQ(game["thing"].localScale(), Vec3(0));
    // The last argument asks for the object to be hidden once it has been moved.
    resetObjPos(game["start"], {3, 0, 0}, true);
    game.wait(1);
    EXPECT_EQ(game["thing"].localScale(), Vec3(2));
    EXPECT_EQ(game["start"].position().x, 3);
    EXPECT_FALSE(game["start"].isShown());
}

TEST_F(Extensions, groupsAreAddedOnDemandAndOnlyOneAtATimeLeavesItsParents) {
    // Two empty slots, which the next call fills with the objects a and b.
    Objects both(std::vector<Ref<Object>>(2));
    getObjectsFromGroup(both, game["Canvas"]);
    // Reading alpha doesn't add a missing group, so it throws until VisibleObj has added one to
    // each object.
    EXPECT_THROW(getAlpha(both), SceneError);

    VisibleObj(both, true);
    EXPECT_FALSE(game.get<Group>("a").ignoreParentGroups);
    VisibleObj(game["a"], true);
    EXPECT_TRUE(game.get<Group>("a").ignoreParentGroups);
    setAlpha(game["b"], 0.5f);
    // The result is a sum over the objects: 1 for a and 0.5 for b.
    EXPECT_EQ(getAlpha(both), 1.5f);
}

TEST_F(Extensions, dataOperationsStayInsideTheirArrays) {
    std::array numbers{9, 9, 9, 8, 7};
    // Shuffles 0 to 2 into the first three places and must leave the 8 and 7 alone. The matcher
    // ignores order, so the separate look at index 3 shows that the tail wasn't moved.
    GenerateRandArray(numbers, 3);
    EXPECT_THAT(numbers, UnorderedElementsAre(0, 1, 2, 8, 7));
    EXPECT_EQ(numbers[3], 8);
    // A count of zero stands for the whole array.
    GenerateRandArray(numbers, 0);
    EXPECT_THAT(numbers, UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THROW(GenerateRandArray(numbers, 6), SceneError);

    std::array<bool, 4> levels{};
    // Only the character 0 gives false, so the 2 counts as true. A text longer than the array
    // throws instead of writing past its end.
    CheckLevels(levels, "1021");
    EXPECT_THAT(levels, ElementsAre(true, false, true, true));
    EXPECT_THROW(CheckLevels(levels, "11111"), SceneError);

    // 15 lies halfway from 10 to 20, so the result lies halfway from 100 to 300.
    EXPECT_EQ(SetRange(game["a"], 15, 10, 20, 100, 300), 200);
    // The objects are 4 apart and the comparison is strict: a reach of exactly 4 misses, 4.1 hits.
    EXPECT_FALSE(CheckHit(game["thing"], game["end"], 4, 1));
    EXPECT_TRUE(CheckHit(game["thing"], game["end"], 4.1f, 1));
}

}  // namespace
}  // namespace tt::ExtensionMethods

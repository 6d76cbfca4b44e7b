#include "monkey/monkey.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "game/game.h"
#include "monkey/starts.h"

namespace tt {
namespace {

constexpr int kMinute = 60 * kFramesPerSecond;

// MONKEY_SEED tries other mischief; MONKEY_PERCENT shortens the runs, for the slow sanitized build.
int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}
unsigned seed() {
    return static_cast<unsigned>(setting("MONKEY_SEED", 1));
}
int shortened(int frames) {
    return frames / 100 * setting("MONKEY_PERCENT", 100);
}

bool hasEnded(const TestGame& game) {
    return game.loadedScenes().size() > 1 || world().named("LevelUp");
}

// Fails once for each different error, with a picture of the first.
void expectNoErrors(TestGame& game, const std::string& name) {
    const std::vector<std::string> errors = game.takeErrors();
    if (errors.empty()) return;
    const fs::path picture = buildFolder() / "monkey" / (name + ".png");
    game.savePicture(picture);
    FAIL() << errors.front() << "\nat frame " << game.frame() << "; see " << picture.string();
}

struct EveryScene : testing::TestWithParam<Start> {};
struct EveryLevel : testing::TestWithParam<Start> {};

TEST_P(EveryScene, Survives) {
    const Start& start = GetParam();
    unsigned round = 0;
    for (int left = shortened(20'000); left > 0; ++round) {
        TestGame game(start.scene, start.keys);
        Monkey monkey(game, seed() * 1000 + round);
        while (game.frame() < left && game.loadedScenes().size() == 1) {
            monkey.misbehave();
            ASSERT_NO_FATAL_FAILURE(expectNoErrors(game, start.name()));
        }
        left -= std::max(game.frame(), 200);
    }
}

// Whatever a child has done so far, doing what the hand shows must still lead to the end.
TEST_P(EveryLevel, CanBeFinishedByFollowingTheHand) {
    const Start& start = GetParam();
    for (const int mischief : {0, kMinute / 4, kMinute, 3 * kMinute}) {
        TestGame game(start.scene, start.keys);
        Monkey monkey(game, seed() * 1000 + static_cast<unsigned>(mischief));
        while (game.frame() < mischief && !hasEnded(game)) monkey.misbehave();
        monkey.liftAllFingers();
        while (game.frame() < mischief + 20 * kMinute && !hasEnded(game)) monkey.followHint();

        ASSERT_NO_FATAL_FAILURE(expectNoErrors(game, start.name()));
        if (hasEnded(game)) continue;
        const fs::path picture = buildFolder() / "monkey" / (start.name() + "-stuck.png");
        game.savePicture(picture);
        FAIL() << "stuck after " << mischief << " frames of mischief; see " << picture.string();
    }
}

const auto kNamed = [](const auto& info) { return info.param.name(); };
INSTANTIATE_TEST_SUITE_P(Monkey, EveryScene, testing::ValuesIn(allStarts()), kNamed);
INSTANTIATE_TEST_SUITE_P(Monkey, EveryLevel, testing::ValuesIn(levelStarts()), kNamed);

TEST(Monkey, PlaysTheWholeGameAndMemoryLevelsOff) {
    TestGame game(kTitleScene);
    Monkey monkey(game, seed());
    monkey.leavesLevels = true;

    // Measured on the title, so that the two figures differ only by what was not given back.
    const auto bytesAfter = [&](int frame) {
        while (game.frame() < frame && !HasFailure()) {
            monkey.misbehave();
            expectNoErrors(game, "whole_game");
        }
        game.engine().start(kTitleScene);
        game.step(2);
        return mallinfo2().uordblks;
    };
    const std::size_t halfway = bytesAfter(shortened(500'000));
    const std::size_t atEnd = bytesAfter(shortened(1'000'000));
    constexpr std::size_t kAllArt = 16 << 20;  // a sheet stays once it is read, and some are reached late
    EXPECT_LT(atEnd, halfway + kAllArt);
    std::printf("%zu loads; %zu KiB halfway, %zu KiB at the end\n", game.loadedScenes().size(), halfway >> 10,
                atEnd >> 10);
}

}  // namespace
}  // namespace tt

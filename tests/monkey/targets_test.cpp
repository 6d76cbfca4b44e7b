/*
 * Plays each start with a monkey and measures the touch targets it meets. Between the monkey's
 * steps the test looks at the targets several times and folds each look into a record kept by
 * object path. The records are judged only after play ends, so a target caught small or half off
 * the stage in one look is not failed for it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "monkey/monkey.h"
#include "monkey/starts.h"

namespace tt {
namespace {

// Stage pixels across. A long, thin tool is easy to hit, so its area counts, and its width less strictly.
constexpr float kLeastButton = 100, kLeastThing = 80, kLeastShare = 0.75f;

// Targets grow in and slide about, so each is judged at its best, once it has been there for a while.
struct Sightings {
    int count = 0;
    float across = 0;
    bool isButton = false;
    bool clearOfBottom = false;
};

// The target's own rect serves only when the object has neither a collider nor an image that takes
// touches.
Rect wholeRect(const Input::Target& target) {
    const Object& object = *target.object;
    if (const auto* collider = object.find<Collider>()) return stageRectOf(object, collider->localBounds());
    const auto* image = object.find<Image>();
    return image && image->raycastTarget ? stageRectOf(object, image->touchRect()) : target.rect;
}

void note(const Input::Target& target, Sightings& seen) {
    const Rect rect = wholeRect(target);
    const Vec2 size = rect.size();
    ++seen.count;
    seen.isButton = target.object->find<Button>() != nullptr;
    // A tool of 160 by 60 has a mean side of 98, but 60 / 0.75 is 80, so it counts as 80.
    seen.across =
        std::max(seen.across, std::min(std::sqrt(size.x * size.y), std::min(size.x, size.y) / kLeastShare));
    seen.clearOfBottom |= rect.max.y < kStageHeight || size.y > kStageHeight / 2;
}

struct EveryTarget : testing::TestWithParam<Start> {};

TEST_P(EveryTarget, SuitsASmallFinger) {
    TestGame game(GetParam().scene, GetParam().keys);
    Monkey monkey(game, 1);
    std::map<std::string, Sightings> all;
    while (game.frame() < 15 * 60 * kFramesPerSecond && game.loadedScenes().size() == 1) {
        const bool ended = bool(world().named("LevelUp"));
        // The looks span 1.5 seconds, or 3 after the end, whose screen is still measured because
        // the loop breaks only afterwards.
        for (int look = 0; look < 6; ++look) {
            game.wait(ended ? 0.5f : 0.25f);
            if (game.loadedScenes().size() > 1) break;
            for (const Input::Target& target : input().targets()) note(target, all[target.object->path()]);
        }
        if (ended) break;
        monkey.followHint();
    }

    for (const auto& [path, seen] : all) {
        // Something seen in fewer than five looks may never have reached its full size.
        if (seen.count < 5) continue;
        EXPECT_GE(std::round(seen.across), seen.isButton ? kLeastButton : kLeastThing) << path;
        EXPECT_TRUE(seen.clearOfBottom) << path << " touches the bottom edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryTarget, testing::ValuesIn(allStarts()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace tt

/*
 * Plays the gift boxes, in which caught coins win a vehicle, and the locks that a reward opens.
 * The gift tests open the box by waiting and tapping, then hand coins to the manager directly
 * instead of dragging them. The lock test works through the saved numbers: it starts with one lock
 * open and one closed and follows the closed one through a missing video to a reward.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "game/shell/vendel_ad_script.h"
#include "game/smalllevels/gifts/girls_car_manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

// Waits until the box can be tapped and then until it has opened. The returned manager belongs to
// the loaded scene, so it must not be used after the game has gone on to the next one.
GirlsCarManager& openBox(TestGame& game) {
    game.wait(4.1f);
    game.tap("Box");
    game.wait(1.3f);
    return *GirlsCarManager::Instance;
}

TEST(GiftBox, SixthCatchGaragesTheVehicleAndLoadsItsSecondPart) {
    const std::pair<const char*, const char*> cases[] = {{"GirlsCar", "TruckAssembling"},
                                                         {"Dump1", "Dump2"},
                                                         {"Builder1", "Builder2"},
                                                         {"Oil1", "Oil2"},
                                                         {"Fire1", "Fire2"},
                                                         {"Cem1", "Cem2"}};
    for (const auto& [gift, secondPart] : cases) {
        SCOPED_TRACE(gift);
        TestGame game(gift);
        GirlsCarManager& manager = openBox(game);
        // Five catches leave the popup open even after four seconds, which shows that it is the
        // sixth that ends the game.
        for (int coin = 0; coin < 5; ++coin) manager.BaskitTouch(manager.Coins[coin], game["prize/basket"]);
        game.wait(4);
        EXPECT_TRUE(game["ZoomPopUp"].isShown());

        manager.BaskitTouch(manager.Coins[5], game["prize/basket"]);
        // The closing sequence is checked at three moments after the sixth catch: the vehicle is
        // in the garage by 9 s, the camera has closed in by 12 s, and the next scene is loaded by
        // 12.7 s. Home has left its canvas by the second of them.
        game.wait(9);
        EXPECT_FALSE(game["ZoomPopUp"].isShown());
        EXPECT_TRUE(game["CarMask"].isShown());
        EXPECT_LT(glm::distance(game["Car"].position(), game["garage"].position()), 0.01f);
        game.wait(3);
        EXPECT_LT(mainCamera().size, 1);
        EXPECT_EQ(canvasOf(game["Home"]), nullptr);
        game.wait(0.7f);
        EXPECT_EQ(world().sceneName(), secondPart);
    }
}

TEST(GiftBox, CoinsDipAndComeBackUntilNoneCanMove) {
    TestGame game("Dump1");
    GirlsCarManager& manager = openBox(game);
    const Ref<Object> dancer = manager.Coins[3];
    const float rest = dancer->localPosition().y;
    // Only one coin keeps the tag, so the dance has no other to draw and the test knows which one
    // to watch.
    for (Ref<Object> coin : manager.Coins) coin->setTag(coin == dancer ? "coin" : "");

    game.waitUntil([&] { return dancer->localPosition().y < rest - 14.9f; }, 3);
    // The tag is taken away at the bottom of the dip, about 15 below the rest. The coin must still
    // come back up, even though it can't be drawn again.
    dancer->setTag("");
    game.wait(5);  // with nothing left to draw, the dance ends
    EXPECT_NEAR(dancer->localPosition().y, rest, 0.01f);
}

TEST(RewardLocks, OnlyTheRewardOpensALock) {
    // A stored 1 means the lock is open, and the 2 keeps it closed.
    TestGame game("constructionSelection", {{"lockdrivers", 1}, {"lockgifts", 2}});
    game.wait(0.5f);
    EXPECT_FALSE(game["drivers/lock"].isShown());
    VendelAdScript& locks = *VendelAdScript::Instance;
    locks.GiveReward();  // no lock has been tapped

    game.tap("gifts/lock");
    // Asks for the video and then reports that there is none. The message must show, the window
    // must close by itself within 2.1 s, and the lock must stay.
    locks.rewardUser();
    locks.videoNotAvailable();
    EXPECT_TRUE(game["VideoNotAvailable"].isActive());
    game.wait(2.1f);
    EXPECT_FALSE(game["WatchVideoAd"].isShown());
    EXPECT_TRUE(game["gifts/lock"].isShown());

    game.tap("gifts/lock");
    game.wait(0.5f);
    game.tap("Open");
    // The reward is stored as 1, the same value that kept the drivers' lock open at the start, so
    // the lock stays open on the next load.
    EXPECT_EQ(preferences().getInt("lockgifts"), 1);
    EXPECT_FALSE(game["gifts/lock"].isShown());
    EXPECT_FALSE(game["WatchVideoAd"].isShown());
}

}  // namespace
}  // namespace tt

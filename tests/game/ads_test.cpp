/*
 * Drives the ad controller through the running game and judges it by its log and by what is on the
 * screen. The fixture starts the main scene with a settings text, and the tests then call the
 * controller, tap or change the focus, and step the game so that answers can arrive. log.take()
 * hands over the lines so far and empties the log, so calling it before an action limits the next
 * check to that action.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "game/shell/ads/ads_controller.h"
#include "support/debug_log.h"
#include "support/test_game.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct Ads : testing::Test {
    void startWith(const std::string& settings) {
        game.settings = Settings::parse(settings);
        game.start("main");
        // Gives the requests made at the start time to be answered, so that the first test finds
        // both the requests and their failures in the log.
        game.step(5);
    }
    void startWithSamples() { startWith(R"({"adFolder": "sample_ads"})"); }
    OrvaneTriskoController& ads() { return *OrvaneTriskoController::Instance; }
    bool fillsScreen() { return game["FullScreenAd"].isShown(); }
    // Losing and regaining the focus stands for leaving the app and returning; the controller logs
    // them as Background and Foreground.
    void comeBack() {
        game.send({InputEvent::Kind::FocusLost});
        game.send({InputEvent::Kind::FocusGained});
        game.step(2);
    }

    // Declared before the game, so that it is already there while the game is built and still
    // there while it is torn down.
    DebugLog log;
    TestGame game;
};

TEST_F(Ads, ByDefaultNothingShowsNothingIsAskedAndNothingRepeats) {
    startWith("{}");
    // The order is exact: both requests go out before either is answered.
    EXPECT_THAT(log.take(),
                ElementsAre("Initialization complete.", "Requesting Banner ad.",
                            "Requesting Interstitial ad.", "Banner ad failed to load with error: no fill",
                            "Interstitial ad failed to load with error: no fill"));
    for (const char* scene : {"main", "MainMenu"}) {
        game.engine().start(scene);
        game.send({InputEvent::Kind::Back});
        // Over a minute in each scene, so that a repeated request or a late advert would be
        // noticed below.
        game.wait(70);
        for (const char* part : {"Banner", "FullScreenAd", "AdChoices", "SmallAd", "BigBanner", "trimmings",
                                 "ExitAd", "News", "Games/*", "outside/Loading"}) {
            EXPECT_FALSE(Place(part).isShown()) << part << " in " << scene;
        }
    }
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_THAT(game.device.web.requests, IsEmpty());

    ads().ShowInterstitialAd();
    // The next request must come between 2.9 and 3.1 seconds after the refused show: the first
    // check finds no request yet, the second finds one.
    game.wait(2.9f);
    EXPECT_THAT(log.take(), ElementsAre("Interstitial ad is not ready yet."));
    game.wait(0.2f);
    EXPECT_THAT(log.take(), Contains("Requesting Interstitial ad."));
}

TEST_F(Ads, AFolderWithoutUsablePicturesIsNoFill) {
    const ScratchFolder folder;
    // One file that only has the name of a picture, and one empty file in a folder below.
    folder.write("banner.png", "not a picture");
    folder.write("inner/poster.png", "");
    // Each value is raw JSON with its own quotes, so that the last can be a bare true, which is no
    // folder name at all.
    for (const std::string& value :
         {'"' + folder.path().string() + '"', std::string("\"missing\""), std::string("true")}) {
        startWith(R"({"adFolder": )" + value + "}");
        // Twice, because the banner and the interstitial each report their own failure.
        EXPECT_THAT(log.take(), Contains(testing::EndsWith("no fill")).Times(2)) << value;
    }
}

TEST_F(Ads, OnlyTwoEntriesOfTheStoryBreakForAnAd) {
    const struct {
        const char* scene;
        int turn, activity;
        bool shows;
    } cases[] = {{"DumpTruck", 0, 2, true},       {"tractorWorking", 24, 3, true},
                 {"DumpTruck", 23, 2, false},     {"DumpTruck", 20, 100, false},
                 {"tractorWorking", 0, 3, false}, {"tractorWorking", 24, 100, false}};
    // Scene, turn and activity must all match: DumpTruck with activity 2 shows an ad at turn 0 but
    // not at turn 23, and tractorWorking with activity 3 does so at turn 24 but not at turn 0.
    for (const auto& each : cases) {
        startWithSamples();
        preferences().setInt("Turn", each.turn);
        preferences().setInt("activityNumber", each.activity);
        game.engine().start(each.scene);
        game.step(3);
        EXPECT_EQ(fillsScreen(), each.shows) << each.turn << ", " << each.activity;
        // The game stands still while an ad covers it, so its clock runs at 0 then and at 1
        // otherwise.
        EXPECT_EQ(gameClock().scale, each.shows ? 0 : 1);
    }
}

TEST_F(Ads, AnInterstitialShowsOnceAndTheNextIsLoaded) {
    startWithSamples();
    log.take();
    ads().ShowInterstitialAd();
    // A copy, since the poster shows another picture by the end of the test.
    const Sprite first = game.get<Image>("poster").sprite;
    game.tap("poster");
    game.tap("CloseAd");
    EXPECT_FALSE(fillsScreen());
    // An ad is used up by being shown, and the next one is only requested after a pause, which the
    // wait below covers.
    EXPECT_FALSE(ads().service().canShow(ads().interstitialAd));
    game.wait(1.1f);
    EXPECT_THAT(log.take(), ElementsAre("Interstitial ad is shown", "Interstitial ad opening.",
                                        "Interstitial ad recorded an impression.",
                                        "Interstitial ad received a paid event. (currency: XXX, value: 0",
                                        "Interstitial ad recorded a click.", "Interstitial ad closed.",
                                        "Requesting Interstitial ad.", "Interstitial ad loaded."));
    ads().ShowInterstitialAd();
    EXPECT_NE(game.get<Image>("poster").sprite.name(), first.name());
}

TEST_F(Ads, PicturesAreReadAsideAndStillArriveInTurn) {
    // Pictures are now read on real threads, so stepping the game is not enough and real time has
    // to pass as well.
    game.device.threads = true;
    // With a pause in each frame, for the reading to be done in.
    const auto play = [&](int frames, const std::function<bool()>& done) {
        // Ends as soon as done() holds. At a millisecond or more for each frame, 5000 frames allow
        // at least five seconds before giving up.
        for (int frame = 0; frame < frames && !done(); ++frame) {
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const auto loaded = [&] { return ads().service().canShow(ads().interstitialAd); };
    startWithSamples();
    play(5000, [&] { return game["Banner"].isShown() && loaded(); });
    std::vector<std::string> posters;
    for (int i = 0; i < 3; ++i) {
        ads().ShowInterstitialAd();
        posters.push_back(game.get<Image>("poster").sprite.name());
        game.tap("CloseAd");
        // Waits for the next ad before the loop shows it; otherwise the show would be refused and
        // the old poster's name read again.
        play(5000, loaded);
    }
    EXPECT_THAT(posters, ElementsAre("sea.png", "space.png", "woods.png"));

    ads().RequestBannerAd();
    ads().DestroyBannerAd();  // before its answer has come
    log.take();
    // Never done, so all 500 frames run and a late answer to the destroyed banner has at least
    // half a second to turn up.
    play(500, [] { return false; });
    EXPECT_FALSE(game["Banner"].isShown());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Ads, TheBannerHidesShowsAndIsDestroyed) {
    using Controller = OrvaneTriskoController;
    startWithSamples();
    // Each step builds on the one before. ShowBannerAd brings back a banner that was only hidden
    // but not one that was destroyed; that takes a new request.
    const std::pair<void (Controller::*)(), bool> steps[] = {{&Controller::RemoveBannerAd, false},
                                                             {&Controller::ShowBannerAd, true},
                                                             {&Controller::DestroyBannerAd, false},
                                                             {&Controller::ShowBannerAd, false},
                                                             {&Controller::RequestBannerAd, true}};
    for (const auto& [operation, shown] : steps) {
        (ads().*operation)();
        game.step(2);
        EXPECT_EQ(game["Banner"].isShown(), shown);
    }
}

TEST_F(Ads, ARewardIsGrantedOnce) {
    startWithSamples();
    // Nothing has been loaded yet, so this gives the "not ready" line.
    ads().ShowRewardedAd();
    ads().RequestAndLoadRewardedAd();
    ads().RequestAndLoadRewardedInterstitialAd();
    game.step(2);
    ads().ShowRewardedAd();
    // The rewarded ad still fills the screen, so this second kind is turned away. After the tap,
    // the first ad is tried again and refused as used.
    ads().ShowRewardedInterstitialAd();
    game.tap("CloseAd");
    ads().ShowRewardedAd();
    EXPECT_FALSE(fillsScreen());
    EXPECT_THAT(log.take(),
                IsSupersetOf({"Rewarded ad is not ready yet.", "Rewarded ad granted a reward: 1",
                              "Rewarded intersitial ad failed to show with error: another ad is showing",
                              "Rewarded ad failed to show with error: the ad has been used"}));
}

TEST_F(Ads, ComingBackShowsAnAppOpenAdOnlyIfAFreshOneIsHeld) {
    startWithSamples();
    log.take();
    // No app open ad has been requested so far, so returning only logs the two changes of state.
    comeBack();
    EXPECT_THAT(log.take(), ElementsAre("App State is Background", "App State is Foreground"));

    ads().RequestAndLoadAppOpenAd();
    comeBack();
    EXPECT_TRUE(fillsScreen());
    game.tap("CloseAd");
    // Closing the ad leaves another one ready, and this is the one that is made stale below.
    EXPECT_TRUE(ads().IsAppOpenAdAvailable());

    // Takes the whole lifetime off the expiry time, so that an ad just loaded counts as expired
    // without a long wait.
    ads().appOpenExpireTime -= OrvaneTriskoController::APPOPEN_TIMEOUT;
    comeBack();
    EXPECT_FALSE(fillsScreen());
}

}  // namespace
}  // namespace tt

/*
 * Plays through the advertising in the game: banner and full-screen ads from a sample folder, the
 * question of consent with both its answers, and promotions read from web pages that the test puts
 * into the device. Settings and pages are filled in before start(). The helpers tap their way from
 * the main scene, so they have to be called there.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/player.h"

namespace tt {
namespace {

// Stops one second into the DumpTruck scene, by which time the full-screen ad is up if ads are
// allowed.
void enterTheDumpTruck(Player& player) {
    player.tap("Play");
    player.tap("pages/corn");
    player.wait(2.1f);
    player.tap("cornRow/2");
    player.waitForScene("DumpTruck");
    player.wait(1);
}

// `answer` is the name of the button to tap. Both answers lead back to the main scene, and the
// short wait lets the banner come or go before the caller looks.
void answerConsent(Player& player, const char* answer) {
    player.tap("AdChoices");
    player.tap(answer);
    player.waitForScene("main");
    player.wait(0.2f);
}

TEST(Walkthrough, ads) {
    Player player("ads");
    player.settings() = Settings::parse(R"({"adFolder": "sample_ads"})");
    player.start("main");
    player.waitUntil(shown("Banner"));
    player.shot("banner");

    enterTheDumpTruck(player);
    player.shot("interstitial");
    // Going back and then staying must leave the ad in place: it still has to be closed by its own
    // button.
    player.back();
    player.tap("Stay");
    player.tap("CloseAd");
    // Home can be pressed only when the ad no longer lies over it.
    player.waitUntil(pressable("Home"));
    player.wait(2);
    player.shot("the game goes on");
}

const ReachesFromTitle kConsent("ads_consent", {"OrvaneBramelScene"});

TEST(Walkthrough, ads_consent) {
    Player player("ads_consent");
    player.settings() = Settings::parse(R"({"adFolder": "sample_ads"})");
    player.start("main");
    player.tap("AdChoices");
    player.waitForScene("OrvaneBramelScene");
    player.shot("the question");
    player.tap("Inspect");
    player.wait(0.5f);
    player.shot("the inspector");
    player.tap("CloseInspector");
    player.tap("Home");

    // The answers alternate, so the banner has to go, come back and go again within one run. The
    // last refusal is the one that holds in the truck scene.
    answerConsent(player, "Refuse");
    EXPECT_FALSE(player.isShown("Banner"));
    EXPECT_EQ(player.device().roomAbove(), 0) << "the stage takes the whole screen again";
    answerConsent(player, "Allow");
    EXPECT_TRUE(player.isShown("Banner"));
    EXPECT_EQ(player.device().roomAbove(), 48) << "the banner covers nothing of the stage";
    answerConsent(player, "Refuse");

    enterTheDumpTruck(player);
    EXPECT_FALSE(player.isShown("FullScreenAd"));
    EXPECT_EQ(player.key("AdsRefused"), 1) << "the hub's wipe must not forget it";
}

TEST(Walkthrough, promotion) {
    Player player("promotion");
    const auto address = [](const std::string& name) { return "https://example.org/" + name; };
    // Builds one game's element of the feed, with a small picture, a large one and a link made
    // from the game's own name.
    const auto entry = [&](const std::string& game, const char* small, const char* large) {
        return "<" + game + "><small>" + address(small) + "</small><large>" + address(large) +
               "</large><link>" + address(game) + "</link></" + game + ">";
    };
    auto& pages = player.device().web.pages;
    for (const std::string name : {"sea", "space", "woods"}) {
        // The sample pictures are served from the addresses that the feed and the settings name.
        pages[address(name)] = readFile(buildFolder() / "content/sample_ads" / (name + ".png"));
    }
    pages[address("feed")] = "<data>" + entry("game1", "sea", "space") + entry("game2", "space", "space") +
                             entry("game3", "woods", "woods") + "</data>";
    pages[address("news")] = "A snail has moved into the woods. Come and say hello!";
    pages[address("links")] = address("1") + "\n" + address("2") + "\n" + address("3");
    player.device().online = true;
    player.settings() = Settings::parse(R"({
        "adFolder": "sample_ads",
        "promotionFeed": "https://example.org/feed",
        "newsLines": "https://example.org/news",
        "newsLinks": "https://example.org/links",
        "recommendedLinks": "https://example.org/links",
        "recommendedPictures": ["https://example.org/sea", "https://example.org/space", "https://example.org/woods"]
    })");

    player.start("main");
    player.tap("BigBanner");
    player.shot("title");
    int slots = 0;
    // Each target of the banner's canvas is compared with each target outside it. Those within the
    // canvas may overlap, as the cross lies on the big picture.
    for (const auto& [slot, slotRect] : input().targets()) {
        if (!slot->path().starts_with("smartBannerCanvas/")) continue;
        ++slots;
        for (const auto& [button, buttonRect] : input().targets()) {
            if (button->path().starts_with("smartBannerCanvas/")) continue;
            EXPECT_FALSE(slotRect.overlaps(buttonRect)) << slot->path() << " covers " << button->path();
        }
    }
    // Without this count the loop would pass if no banner were shown at all.
    EXPECT_EQ(slots, 3) << "the two pictures and the big one's cross";
    player.tap("Dismiss");
    EXPECT_FALSE(player.isShown("BigBanner"));
    player.back();
    player.tap("ExitAd3");
    player.shot("exit dialog");
    player.tap("Stay");

    player.tap("Race");
    player.tap("Shops");
    player.tap("Games/1");
    player.tap("News");
    player.wait(1);
    player.shot("news");
    // The taps in order: the big banner opens game1, the third ad of the exit dialog game3,
    // Games/1 the second link, as it counts from 0, and News the first.
    EXPECT_EQ(player.device().openedUrls,
              (std::vector{address("game1"), address("game3"), address("2"), address("1")}));
}

}  // namespace
}  // namespace tt

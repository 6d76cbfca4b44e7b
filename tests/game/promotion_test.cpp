// The promotion feed, the news and the recommended games, against a real server.
#include <gmock/gmock.h>
#include <time.h>

#include <random>

#include "engine/core/base64.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/outside.h"
#include "game/shell/ads/promotion.h"
#include "platform/storage.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts the head of a successful answer before the body it is given.
const auto ok = LoopbackServer::ok;

// Pictures are told apart by their width.
std::string jpeg(int width) {
    return Sprite::fromPixels("", {width, 8, std::vector<std::uint8_t>(width * 8 * 4, 200)}).toJpeg();
}

// The largest file that a picture of this size can make.
std::string noise(int width, int height) {
    // Seeded by the width, so that every run gets the same bytes and a file of the same size.
    std::mt19937 dice(width);
    Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (std::uint8_t& byte : pixels.rgba) byte = static_cast<std::uint8_t>(dice());
    return Sprite::fromPixels("", pixels).toJpeg();
}

// What this thread has spent, which the rest of a busy machine does not change.
double secondsOfThisThread() {
    // Whole seconds and nanoseconds are joined: 1 s and 500,000,000 ns give 1.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs the game with a real HTTP client against a server on this machine. The server offers
// pictures at /10 to /40 whose width equals the number in the address, so the width found in a
// slot tells which address filled it.
struct Online : testing::Test {
    Online() {
        game.device.online = true;
        game.device.network = makeHttp();
        game.device.threads = true;  // pictures are decoded aside, as on a desktop
        for (const int width : {10, 20, 30, 40}) server.answer("/" + std::to_string(width), ok(jpeg(width)));
    }

    // With a pause in each frame, for the server to answer in.
    void play(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        // Seconds are counted in frames of the game, not by the wall clock. The condition is asked
        // before a frame, so one that already holds plays none.
        for (int left = framesIn(seconds); left > 0 && !done(); --left) {
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Gives up after 60 seconds of game time. A failed assertion leaves only this helper, and the
    // test that called it goes on.
    void playUntil(const Condition& condition) {
        play(60, condition.holds);
        ASSERT_TRUE(condition.holds()) << condition.description;
    }
    // 0 for a slot that is not shown.
    int widthIn(const Place& slot) {
        // A loaded picture is two pixels wider than its file, so the 2 is taken off to get back
        // the number in the address: 12 becomes 10.
        return game[slot].isShown() ? game.get<Image>(slot).sprite.width() - 2 : 0;
    }
    std::string at(const std::string& path) const { return server.url + path; }

    // Members are destroyed from the last to the first, so the game goes before the store it may
    // point to, and the store before the folder it writes in. Keep this order.
    LoopbackServer server;
    const ScratchFolder folder;
    std::unique_ptr<Storage> storage = openStorage(folder.path());
    TestGame game;
};

struct Promotion : Online {
    // One game of the feed. The first child is a picture, the third a link, and the second serves
    // twice: as the picture of the big banner and as the link of the small ad.
    static std::string entry(int number, const std::string& picture, const std::string& second,
                             const std::string& link) {
        const std::string name = "game" + std::to_string(number);
        return "<" + name + ">\n <a>" + picture + "</a><b>" + second + "</b><c>" + link + "</c></" + name +
               ">";
    }
    static std::string feedOf(const std::string& entries) {
        return ok("<all><data>" + entries + "</data></all>");
    }
    // Game 1 comes twice and the later entry must win, so neither the width 40 nor the overridden
    // link may turn up in its slots. Game 3 has a link that must not be opened.
    std::string goodFeed() const {
        return feedOf(entry(1, at("/40"), at("/40"), "https://example.org/overridden") +
                      entry(1, at("/10"), at("/20"), "https://example.org/one?a=1&amp;b=$(c)") +
                      entry(2, at("/30"), "", "market://details?id=two") +
                      entry(3, at("/40"), "", "file:///bin/sh"));
    }
    // The answer and the address have to be in place before the title starts, which is when the
    // slots begin to ask. It may be called again in the same test to start afresh.
    void startOn(const std::string& feed) {
        server.answer("/feed", feed);
        game.settings = Settings::parse(R"({"promotionFeed": ")" + at("/feed") + "\"}");
        game.start("main");
    }
    std::vector<int> widths() {
        return {widthIn("SmallAd"), widthIn("BigBanner"), widthIn("ExitAd"), widthIn("ExitAd2"),
                widthIn("ExitAd3")};
    }
    // Game 1 fills the small ad and the first exit slot with /10 and the banner with /20; games 2
    // and 3 fill the other exit slots with /30 and /40.
    void playUntilFull() {
        playUntil([this] { return widths() == std::vector{10, 20, 10, 30, 40}; });
    }
    void openExitDialog() {
        game.send({InputEvent::Kind::Back});
        game.wait(0.5f);
    }
};

TEST_F(Promotion, EachSlotShowsItsPictureAndOpensItsLinkUnchanged) {
    startOn(goodFeed());
    playUntilFull();
    game.tap("SmallAd");
    game.tap("BigBanner");
    openExitDialog();
    for (const char* slot : {"ExitAd2", "ExitAd3"}) game.tap(slot);
    // Four taps but three links: the file address behind ExitAd3 is dropped. The &amp; stays as it
    // stands in the feed, undecoded.
    EXPECT_THAT(game.device.openedUrls,
                ElementsAre(at("/20"), "https://example.org/one?a=1&amp;b=$(c)", "market://details?id=two"));

    game.engine().start("selection");
    game.tap("ExitAd2");
    EXPECT_EQ(game.device.openedUrls.size(), 4u) << "the link outlasts the hub's wipe";
    // The width 32 is that of /30 with its two extra pixels, stored once more after the wipe.
    playUntil([] { return cachedPicture("BigLoadedImageZ2").width() == 32; });  // the second pass
}

TEST_F(Promotion, TheCacheFillsTheSlotsAfterARestartUnlessItIsBroken) {
    game.storage = storage.get();
    startOn(goodFeed());
    playUntilFull();
    // Two kinds of damage: text that cannot be decoded at all, and good Base64 of a picture cut
    // off after 100 bytes. They belong to ExitAd and ExitAd3, the slots expected to stay at 0
    // after the restart.
    preferences().setText("BigLoadedImageZ", "not Base64!");
    preferences().setText("BigLoadedImageZ3", encodeBase64(jpeg(40).substr(0, 100)));

    // The game holds a plain pointer to the store, so it is stopped before the store is destroyed.
    game.stop();
    storage.reset();  // waits for the file to be written
    storage = openStorage(folder.path());
    game.storage = storage.get();
    // With the feed gone, whatever appears now can come only from the cache.
    startOn(LoopbackServer::kNotFound);
    openExitDialog();
    playUntil([this] { return widths() == std::vector{10, 20, 0, 30, 0}; });
    EXPECT_TRUE(game["trimmings"].isShown());
    // The link has to be cached along with the picture.
    game.tap("ExitAd2");
    EXPECT_THAT(game.device.openedUrls, ElementsAre("market://details?id=two"));
}

TEST_F(Promotion, IsOnStageOnlyOnTheTitleAndOnline) {
    startOn(goodFeed());
    playUntilFull();
    const int asked = server.requests("/feed");
    // The last case returns to the title online, where the ad must show again without another
    // request.
    for (const auto& [scene, online] : {std::pair{"selection", true}, {"main", false}, {"main", true}}) {
        game.device.online = online;
        game.engine().start(scene);
        play(0.2f);
        EXPECT_EQ(pressable("SmallAd").holds(), online && scene == std::string("main")) << scene;
    }
    EXPECT_EQ(server.requests("/feed"), asked) << "later copies of the canvas ask for nothing";
}

TEST_F(Promotion, ASlowFeedIsAskedForOnceAndStillArrives) {
    startOn(LoopbackServer::kStall);
    // Four seconds are enough for impatient slots to ask again, so the count of five shows that a
    // pending request holds back the next.
    play(4);
    EXPECT_EQ(server.requests("/feed"), 5) << "once for each slot";
    // Nothing is restarted here: the slots have to get from the stalled requests to the good
    // answer by themselves.
    server.answer("/feed", goodFeed());
    playUntilFull();
}

TEST_F(Promotion, AfterABadAnswerNothingShowsAndTheGamePlaysOn) {
    const auto pictureAt = [&](const std::string& address) {
        return feedOf(entry(1, address, address, "https://example.org"));
    };
    // An address within the game's own content. It is tried both directly and as the target of a
    // redirect, since the check of the first address alone would miss the second.
    const std::string sample = "file://" + (game.content / "sample_ads/sea.png").string();
    server.answer("/stall", LoopbackServer::kStall);
    server.answer("/garbage", ok(std::string(900, '\2')));
    // The picture at the front is sound; only the spaces behind it carry the answer past the
    // limit.
    server.answer("/heavy", ok(jpeg(10) + std::string(kDownloadBytes, ' ')));
    // One pixel more than the longest side allowed, with a height of only 8, so it is the side and
    // not the area that is too large.
    server.answer("/wide", ok(jpeg(Sprite::kLongestFileSide + 1)));
    server.answer("/away", "302 Found\r\nLocation: " + sample + "\r\n\r\n");
    // The faults are placed so that a half-hearted reader would still show something: the overlong
    // feed begins with a good entry, and the halved one loses just nine bytes, ending in "</da"
    // after complete games.
    const std::pair<const char*, std::string> cases[] = {
        {"no feed", LoopbackServer::kNotFound},
        {"a stalled feed", LoopbackServer::kStall},
        {"garbage for a feed", ok("\xff<<&")},
        {"too long a feed",
         feedOf(entry(1, at("/10"), at("/20"), "https://example.org") + std::string(kMostFeedBytes, ' '))},
        {"half a feed", goodFeed().substr(0, goodFeed().size() - 9)},
        {"too few children", feedOf("<game1><a>" + at("/10") + "</a></game1>")},
        {"no picture", pictureAt(at("/missing"))},
        {"a stalled picture", pictureAt(at("/stall"))},
        {"garbage for a picture", pictureAt(at("/garbage"))},
        {"too many bytes", pictureAt(at("/heavy"))},
        {"too many pixels", pictureAt(at("/wide"))},
        {"a file", pictureAt(sample)},
        {"a redirect to a file", pictureAt(at("/away"))},
    };
    for (const auto& [what, feed] : cases) {
        SCOPED_TRACE(what);
        // The server goes on counting through the cases, so only the difference belongs to this
        // one.
        const int asked = server.requests("/feed");
        startOn(feed);
        play(3);
        EXPECT_THAT(widths(), testing::Each(0));
        EXPECT_FALSE(game["trimmings"].isShown());
        EXPECT_THAT(preferences().intKeys(), IsEmpty());
        // Five slots over three seconds make at most 15 requests.
        EXPECT_LE(server.requests("/feed") - asked, 5 * 3) << "at most once a second for each slot";
        game.tap("Play");
        game.waitUntil(sceneIs("selection"));
    }
}

TEST_F(Promotion, AFailedPictureIsTriedAgain) {
    server.answer("/30", LoopbackServer::kNotFound);
    startOn(goodFeed());
    // A third request proves that failure does not end the attempts; only then is the picture made
    // available.
    playUntil([this] { return server.requests("/30") >= 3; });
    server.answer("/30", ok(jpeg(30)));
    playUntilFull();
}

TEST_F(Promotion, AFeedIsReadWhateverItsStatus) {
    // Swaps the head for that of a 404 and keeps the body. This relies on the head from ok() being
    // equally long for any body, so that the length of an empty answer is where the body starts.
    startOn("404 Not Found\r\n\r\n" + goodFeed().substr(ok("").size()));
    playUntilFull();
}

TEST_F(Promotion, PicturesAreKeptAtTheSizeTheyAreShownAndTheStoreStaysSmall) {
    // The four pictures go to /10, /20, /30 and /40 in turn. The sizes double with the density:
    // 224 by 126 becomes 448 by 252 on the fine screen.
    const struct {
        const char* what;
        std::vector<std::string> pictures;
        int density = 1;  // screen pixels to a stage pixel
    } cases[] = {
        {"large", std::vector(4, noise(1400, 1400))},
        {"noisy at the size of their slots",
         {noise(224, 126), noise(288, 162), noise(192, 108), noise(192, 108)}},
        {"large, on a fine screen", std::vector(4, noise(1400, 1400)), 2},
        {"noisy at the size of their slots, on a fine screen",
         {noise(448, 252), noise(576, 324), noise(384, 216), noise(384, 216)},
         2},
    };
    for (const auto& [what, pictures, density] : cases) {
        SCOPED_TRACE(what);
        game.device.screen = {kStageWidth * density, kStageHeight * density};
        for (int i = 0; i < 4; ++i) server.answer("/" + std::to_string(10 * (i + 1)), ok(pictures[i]));
        // Each case has its own folder and store, hiding the fixture's members of the same names,
        // so that the file measured at the end holds the pictures of one case.
        const ScratchFolder folder;
        std::unique_ptr<Storage> storage = openStorage(folder.path());
        game.storage = storage.get();
        startOn(goodFeed());
        playUntil([this] { return std::ranges::count(widths(), 0) == 0; });
        for (const auto& [slot, key] : {std::pair{"SmallAd", "LoadedImage"},
                                        {"BigBanner", "BigLoadedImage5"},
                                        {"ExitAd", "BigLoadedImageZ"},
                                        {"ExitAd3", "BigLoadedImageZ3"}}) {
            // The slot's size is in stage pixels, while the picture is kept in screen pixels.
            const Vec2 size = *game.get<Image>(slot).size * float(density);
            const Vec2 kept(cachedPicture(key).width() - 2, cachedPicture(key).height() - 2);
            EXPECT_TRUE(kept.x <= size.x && kept.y <= size.y) << slot;
            // Proportions are kept, so one side reaching the slot's edge is enough, give or take a
            // rounded pixel. A square picture in a slot of 224 by 126 is kept at about 126 by 126.
            EXPECT_TRUE(kept.x >= size.x - 1 || kept.y >= size.y - 1) << slot << " is filled";
        }
        // Stopping the game and then destroying the store completes the file before it is
        // measured.
        game.stop();
        storage.reset();
        EXPECT_LT(std::filesystem::file_size(folder / "preferences.json"), 1'000'000u);
    }
}

TEST_F(Promotion, FailingPicturesAreAskedForLessAndLessOftenButStill) {
    server.answer("/30", LoopbackServer::kNotFound);
    startOn(goodFeed());
    std::vector<int> asked;  // the second of each request for the picture
    for (int second = 0; second < 6 * 60; ++second) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            game.step();
            // The server answers in good time, but the first minute is given it in full.
            if (second < 60 || frame % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        while (int(asked.size()) < server.requests("/30")) asked.push_back(second);
    }
    // The third request, counted from 0, must come within the first seconds.
    EXPECT_LE(asked.at(2), 6) << "at first, a second or two apart";
    EXPECT_LE(std::ranges::count_if(asked, [](int second) { return second < 60; }), 8)
        << "in the first minute";
    EXPECT_GE(asked.back() - asked.end()[-2], 120) << "later, minutes apart";
    // The last request may lie at most 243 seconds before the end, that is, not before second 117.
    // The pauses therefore grow only to about four minutes.
    EXPECT_GE(asked.back(), 6 * 60 - 243) << "but still";

    server.answer("/30", ok(jpeg(30)));
    // Just over the longest pause of four minutes, so one further try must fall within it; the
    // loop ends as soon as the picture shows.
    for (int frame = 0; frame < framesIn(241) && widthIn("ExitAd2") != 30; ++frame) {
        game.step();
        if (frame % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(widthIn("ExitAd2"), 30) << "at the next try";
}

TEST_F(Promotion, TheLongestFeedHoldsUpNoFrame) {
    std::string games;
    // The 200 bytes leave room for the last entry and the enclosing tags. Without them the feed
    // would pass the limit and be refused instead of read.
    while (games.size() < kMostFeedBytes - 200)
        games += entry(1, at("/10"), at("/20"), "https://example.org");
    startOn(feedOf(games));
    double worst = 0;
    // Measures up to the first picture, which covers the frame that takes in the feed, or gives up
    // after ten seconds of game time.
    while (widthIn("SmallAd") == 0 && game.frame() < framesIn(10)) {
        const double before = secondsOfThisThread();
        game.step();
        // Only the step is measured, not the pause, and only this thread's work: what is done on
        // other threads does not hold up a frame.
        worst = std::max(worst, secondsOfThisThread() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(widthIn("SmallAd"), 10);
    EXPECT_LT(worst, 1.0 / 60) << "seconds of work in a frame";
}

struct News : Online {
    // The same list of links serves the news and the recommended games. Of the three pictures the
    // middle one is missing.
    void startOn(const std::string& lines, const std::string& links) {
        server.answer("/lines", lines);
        server.answer("/links", links);
        game.settings =
            Settings::parse(R"({"newsLines": ")" + at("/lines") + R"(", "newsLinks": ")" + at("/links") +
                            R"(", "recommendedLinks": ")" + at("/links") + R"(", "recommendedPictures": [")" +
                            at("/10") + R"(", ")" + at("/missing") + R"(", ")" + at("/30") + "\"]}");
        game.start("MainMenu");
        game.step();
        // Loading disappears whether the lists arrive or fail, so a test looks only once the
        // outcome is known.
        playUntil(gone("outside/Loading"));
    }
};

TEST_F(News, LinesTakeTurnsAndOnlySecureLinksOpen) {
    // Mixes the three kinds of line ending. Blank lines and those that begin with # or // are
    // skipped, but the same signs within a line belong to its text. The last link mentions https
    // only in its query and must not count as secure.
    startOn(ok("# a comment\r\nOne # 1\r\n\r\n// another\nTwo // 2\rThree"),
            ok("https://example.org/1\nhttps://example.org/2\n#\nhttp://example.org/?https://"));
    playUntil(shown("News"));
    // One round and the first line again, to see the turn start over. The tap on Three opens
    // nothing, which leaves three links for four taps.
    for (const char* line : {"One # 1", "Two // 2", "Three", "One # 1"}) {
        EXPECT_EQ(game.get<Text>("News/line").text, line);
        game.tap("News");
        game.waitUntil([&] { return game.get<Text>("News/line").text != line; }, 5);
    }
    // Empties the list as it is read, so that the taps on the games are judged by themselves.
    EXPECT_THAT(std::exchange(game.device.openedUrls, {}),
                ElementsAre("https://example.org/1", "https://example.org/2", "https://example.org/1"));

    // The failed picture leaves its own slot empty and does not move the third one up.
    EXPECT_THAT((std::vector{widthIn("Games/0"), widthIn("Games/1"), widthIn("Games/2")}),
                ElementsAre(10, 0, 30));
    for (const char* slot : {"Games/0", "Games/2"}) game.tap(slot);
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://example.org/1"));
}

TEST_F(News, ListsThatDoNotFitLeaveThePanelsAsTheyWere) {
    // No lines for four links, fewer links than lines, both lists missing, and one that never
    // arrives.
    const std::pair<std::string, std::string> cases[] = {
        {ok("# no news"), ok("https://a\nhttps://b\nhttps://c\nhttps://d")},
        {ok("One\nTwo"), ok("https://a")},
        {LoopbackServer::kNotFound, LoopbackServer::kNotFound},
        {LoopbackServer::kStall, ok("")},
    };
    for (const auto& [lines, links] : cases) {
        startOn(lines, links);
        play(1);
        EXPECT_FALSE(shown("News").holds() || shown("Games/*").holds()) << lines;
    }
}

TEST(Base64, MatchesTheStandard) {
    // One byte needs two padding signs, two bytes need one and three need none. The last three
    // bytes split into the values 62, 63, 62, 63, which are the two digits beyond letters and
    // numbers.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
}

}  // namespace
}  // namespace tt

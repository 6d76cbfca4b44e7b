/*
 * Tests the playtest program and the Player behind the walkthroughs, both on the small scene
 * "tests/playground". The program reads commands and answers with one JSON value a line, which
 * parseLines() splits up. Failures that a Player is meant to cause are caught, so that their text
 * can be checked. One test joins the two: it replays a Player's recording in the program and
 * expects the same final frame and keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "support/player.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace tt {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// A line that is not JSON throws, which fails the calling test.
std::vector<json> parseLines(const std::string& output) {
    std::vector<json> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) values.push_back(json::parse(line));
    return values;
}

// The message with which `play` ends its test.
std::string failureOf(const std::function<void()>& play) {
    // While this reporter lives, failures go into the array and do not count against the running
    // test. The first one is returned; those added later, as when a Player is destroyed, are
    // ignored.
    testing::TestPartResultArray failures;
    const testing::ScopedFakeTestPartResultReporter catcher(&failures);
    try {
        play();
    } catch (const testing::AssertionException&) {
        return failures.GetTestPartResult(0).message();
    }
    return "it did not end";
}

TEST(Playtest, printsLoadsAndWhatCanBePressedAndDrawsTheStage) {
    const ScratchFolder folder;
    // Neither the folder nor a name without spaces is given, so the program has to make the one
    // and cope with the other.
    const std::string picture = folder / "new folder/a shot.png";
    const Playtest run = playtest(
        "seed 5\nstart tests/playground Turn=1 Debt=-4\n\nlook\n"
        "down 140 80\nup\nwait 30\nshot " +
        picture + "\ndown 640 80\nmove 645 80\nup\nback\r\n");
    EXPECT_EQ(run.status, 0);

    const std::vector<json> lines = parseLines(run.output);
    // The three lines are the first load, the look and the second load. Two touches, 30 frames of
    // waiting and three more touches make the 35 frames; look and shot add none.
    ASSERT_EQ(lines.size(), 3u) << run.output;
    EXPECT_EQ(lines[0], R"({"frame": 0, "scene": "tests/playground", "keys": {"Turn": 1, "Debt": -4}})"_json);
    EXPECT_EQ(lines[1], R"({"look": "tests/playground", "keys": {"Turn": 1, "Debt": -4}, "targets": [
        {"path": "Canvas/Cover", "tag": "", "rect": [90, 30, 100, 100]},
        {"path": "bricks/left", "tag": "brick", "rect": [190, 510, 100, 100]},
        {"path": "bricks/right", "tag": "brick", "rect": [390, 510, 100, 100]}]})"_json);
    EXPECT_EQ(lines[2],
              R"({"frame": 35, "scene": "tests/playground", "keys": {"Turn": 2, "Debt": -4}})"_json);

    int width = 0, height = 0;
    const std::shared_ptr<stbi_uc> rgba(stbi_load(picture.c_str(), &width, &height, nullptr, 4),
                                        stbi_image_free);
    // A picture that cannot be loaded leaves the size at 0 by 0, and the test ends here before the
    // null pointer is read.
    ASSERT_EQ(std::pair(width, height), std::pair(1280, 720));
    // These four bytes are the leftmost pixel of row 360, half way down.
    EXPECT_THAT(std::vector<int>(rgba.get() + 360 * 1280 * 4, rgba.get() + 360 * 1280 * 4 + 4),
                testing::ElementsAre(0x6c, 0xc6, 0xf5, 0xff));
}

TEST(Playtest, eachBadCommandIsOneErrorAndPlayGoesOn) {
    const std::string start = "start tests/playground\n";
    for (const std::string& commands :
         {start + "jump", start + "wait", start + "wait -1", start + "wait 1.5", start + "down 1",
          start + "down 1 nan", start + "up 1", start + "shot /dev/null/x.png", start + "start nowhere",
          start + "start main Turn=x", std::string("look"), std::string("wait 1"), std::string("shot x.png"),
          std::string("\xff")}) {
        // The start added at the end shows that play goes on: its load has to be the last line,
        // with the error just before it. Commands that begin with a start of their own print one
        // load more, hence 3 lines and not 2. Even the byte that is not valid UTF-8 has to give an
        // error line that parses.
        const Playtest run = playtest(commands + "\n" + start);
        const std::vector<json> lines = parseLines(run.output);
        EXPECT_EQ(run.status, 1) << commands;
        ASSERT_EQ(lines.size(), commands.starts_with(start) ? 3u : 2u) << commands << run.output;
        EXPECT_TRUE(lines[lines.size() - 2].contains("error")) << commands;
        EXPECT_TRUE(lines.back().contains("scene")) << commands;
    }
}

TEST(Player, itsGesturesWorkAndItsRecordingReplaysToTheSameEnd) {
    int lastFrame = 0;
    {
        Player player("player_gestures");
        player.start("tests/playground");
        player.drag("@brick", "crate");
        EXPECT_EQ(player.count("bricks/*"), 2);
        player.rubUntil("bricks/*", "mud", gone("mud"));
        player.shot("rubbed clean");
        player.hold("Cover", 0.05f);
        player.tap("/Canvas/Again");
        EXPECT_EQ(player.key("Turn"), 2);
        // The tap on Again comes last and loads the scene anew, so the last line of the replay
        // carries this frame.
        lastFrame = framesIn(player.seconds());
    }
    const fs::path left = buildFolder() / "playthroughs/player_gestures";
    EXPECT_TRUE(exists(left / "01-rubbed-clean.png"));
    // The recording is read only once the Player is gone.
    const json end = parseLines(playtest(readFile(left.string() + ".inputs")).output).back();
    EXPECT_EQ(end["keys"], R"({"Loaded": 1, "Turn": 2})"_json);
    EXPECT_EQ(end["frame"], lastFrame);

    // Only walkthroughs of the real game belong there.
    fs::remove_all(left);
    fs::remove(left.string() + ".inputs");
}

TEST(Player, saysWhyItCannotPressAndWhatItCould) {
    const std::pair<const char*, const char*> cases[] = {
        {"Covered", "would press Canvas/Cover"},
        {"Again", "Canvas/Again is hidden"},
        {"far", "off the stage"},
        {"crate", "would press nothing"},
        {"unicorn", "no such object"},
    };
    for (const auto& [path, reason] : cases) {
        // The failure ends the play, so each case needs a Player of its own.
        const std::string failure = failureOf([path = path] {
            Player player;
            player.start("tests/playground");
            player.tap(path);
        });
        // The message also lists what could be pressed: the left brick's rect starts at (190, 510)
        // and is 100 wide and high, so its middle is (240, 560).
        EXPECT_THAT(failure, AllOf(HasSubstr(reason), HasSubstr("bricks/left at (240, 560)"),
                                   HasSubstr("FAILED.png")));
    }
}

TEST(Player, aSceneErrorFailsTheTest) {
    const std::string failure = failureOf([] {
        Player player;
        player.start("tests/playground");
        world().report("the axle broke");
        player.wait(1);
    });
    EXPECT_THAT(failure, HasSubstr("the axle broke"));

    // TestGame reports its errors when it is destroyed, so it has to live and die inside this
    // block.
    EXPECT_NONFATAL_FAILURE(
        {
            TestGame game;
            game.addScene("broken", R"({"objects": [{"name": "a", "Unicorn": {}}]})");
            game.start("broken");
        },
        "Unicorn");
}

}  // namespace
}  // namespace tt

/*
 * Runs the real game with bad flags, scenes and settings files, and checks that it gives up with a
 * failing exit code and one line that names the trouble. A last test checks in this process that a
 * full set of settings is accepted. The program runs without a screen or a sound device and under
 * a time limit, so a case that starts after all cannot hang the tests.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "common/files.h"
#include "game/game.h"
#include "support/scratch_folder.h"

namespace tt {
namespace {

struct Start {
    int status;
    std::string errors;
};

// Starts the real game with these arguments, beside a "settings.json" that holds `settings`. A game that
// does start is stopped after a while, and fails the test.
Start start(const std::string& arguments, const std::string& settings = "{}") {
    const ScratchFolder folder;
    folder.write("settings.json", settings);
    const std::string line = "cd '" + folder.path().string() +
                             "' && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 30 '" +
                             (buildFolder() / "tippertown").string() + "' --data-dir data " + arguments +
                             " </dev/null >/dev/null 2>errors";
    // A game stopped by the time limit gives 124, the code of `timeout`, which is not zero either.
    // The checks on the error text are what catch it.
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("errors")};
}

TEST(Start, aBadFlagSceneOrSettingsFileIsOneLineAndAFailure) {
    // The first three cases leave settings.json empty, as their arguments do not name it. A number
    // is not taken for a truth value, and a misspelt name is refused, not skipped.
    const struct {
        std::string arguments, settings, error;
    } cases[] = {
        {"--colour red", "", "--colour"},
        {"--scene Nowhere", "", "Nowhere"},
        {"--settings missing.json", "", "missing.json: cannot open"},
        {"--settings settings.json", R"({"adFolder": )", "settings.json: "},
        {"--settings settings.json", R"({"codeBox": "yes"})", "\"codeBox\" must be true or false"},
        {"--settings settings.json", R"({"codeBox": 1})", "\"codeBox\" must be true or false"},
        {"--settings settings.json", R"({"adFolders": "sample_ads"})", "\"adFolders\" is not a setting"},
        {"--settings settings.json", R"({"adTestDevices": "one"})",
         "\"adTestDevices\" must be a list of texts"},
    };
    for (const auto& each : cases) {
        const Start run = start(each.arguments, each.settings);
        EXPECT_NE(run.status, 0) << each.arguments << " " << each.settings;
        EXPECT_THAT(run.errors, testing::HasSubstr(each.error)) << each.arguments << " " << each.settings;
        // Counting line ends makes sure that no second message follows the first.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(Start, everySettingTheGameReadsPassesTheCheck) {
    // The example mixes texts, lists of texts and a truth value, so both the names and the kinds
    // are checked.
    const Settings settings = Settings::parse(R"({
        "adFolder": "sample_ads", "adUnitPrefix": "u-", "bannerUnit": "1", "interstitialUnit": "2",
        "rewardedUnit": "3", "rewardedInterstitialUnit": "4", "appOpenUnit": "5", "adKeyword": "trucks",
        "adTestDevices": ["A"], "promotionFeed": "https://example.org/feed.xml",
        "newsLines": "https://example.org/lines", "newsLinks": "https://example.org/links",
        "recommendedPictures": ["https://example.org/1.png"], "recommendedLinks": "https://example.org/games",
        "codeBox": true, "codeCoins10000": "a", "codeCoins100000": "b", "codeCoins1000000": "c",
        "codeLevel1": "d", "codeLevel10": "e", "codeEveryLevel": "f", "codeCar1": "g", "codeCar10": "h",
        "codeEveryCar": "i"})");
    EXPECT_NO_THROW(settings.check(settingKind));
    // A name that merely resembles known ones, here codeLevel1 and codeLevel10, must still be
    // refused.
    EXPECT_THROW(Settings::parse(R"({"codeLevel11": "x"})").check(settingKind), SettingsError);
}

}  // namespace
}  // namespace tt

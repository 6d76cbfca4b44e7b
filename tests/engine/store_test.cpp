/*
 * Tests the saved preferences through closing and reopening, and the reading and checking of
 * settings documents. Most preference tests change values through one Preferences object and then
 * read through a fresh one over the same storage, so that only what was really written can pass.
 * Real files in a scratch folder serve the tests of damage, refusal and kills, while two small
 * storages in memory count the writes or limit their size. The settings tests parse short JSON
 * documents and compare the value, the fallback or the error text.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/store/preferences.h"
#include "engine/store/settings.h"
#include "platform/desktop/file_storage.h"
#include "support/scratch_folder.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The store as one run of the game has it.
struct SavedGame {
    explicit SavedGame(const std::filesystem::path& folder) : storage(folder) {}
    FileStorage storage;
    // Holds the address of the member above, so storage must stay declared first. Members are
    // destroyed in reverse order, which keeps the storage alive while the keys are being closed.
    Preferences keys{&storage};
};

// Accepts each write and reports nothing stored, so that the count shows how often Preferences
// chose to save.
struct CountingStorage : Storage {
    std::optional<std::string> read() override { return std::nullopt; }
    bool write(std::string) override {
        ++writes;
        return true;
    }
    void setAside() override {}
    int writes = 0;
};

TEST(Preferences, everyKindOfValueSurvivesARestartUntilDeleted) {
    const ScratchFolder folder;
    {
        SavedGame game(folder / "not/made/yet");
        game.keys.setInt("Turn", -3);
        game.keys.setFloat("whole", 1);
        // 0.1 has no exact binary form, so the exact comparison after reopening demands that
        // enough digits were stored.
        game.keys.setFloat("tenth", 0.1f);
        game.keys.setText("name", "a \"truck\"\n");
    }
    {
        // Nothing above called save(), so the values can be here only because closing the first
        // game wrote them.
        SavedGame game(folder / "not/made/yet");
        EXPECT_THAT(game.keys.intKeys(), ElementsAre(Pair("Turn", -3)));
        EXPECT_EQ(game.keys.getFloat("whole"), 1);
        EXPECT_EQ(game.keys.getFloat("tenth"), 0.1f);
        EXPECT_EQ(game.keys.getText("name"), "a \"truck\"\n");
        // Asking for a number under a key that holds a text gives the fallback, 7.
        EXPECT_EQ(game.keys.getInt("name", 7), 7);
        game.keys.deleteAll();
    }
    EXPECT_FALSE(SavedGame(folder / "not/made/yet").keys.has("Turn"));
}

TEST(Preferences, savesWithinASecondOfAChangeButNotEveryFrame) {
    CountingStorage storage;
    Preferences keys(&storage);
    // Sixty changes, one in each frame, may cost two writes, not sixty.
    for (int frame = 0; frame < 60; ++frame) {
        keys.setInt("Coins", frame);
        keys.frame();
    }
    EXPECT_EQ(storage.writes, 2);

    // Storing the value already held is no change, so even an explicit save() has nothing to
    // write.
    keys.setInt("Coins", keys.getInt("Coins"));
    keys.save();
    EXPECT_EQ(storage.writes, 2);
}

TEST(Preferences, anUnreadableFileIsSetAsideAndNeverOverwritten) {
    const ScratchFolder folder;
    int number = 0;
    // A cut-off object, a list, an object with a null in it and an empty file. The third holds a
    // usable Turn, yet the null beside it makes the whole file count as unreadable.
    for (const char* damaged : {"{\"Turn\": 1", "[1]", "{\"Turn\": 1, \"z\": null}", ""}) {
        folder.write("preferences.json", damaged);
        {
            SavedGame game(folder.path());
            EXPECT_FALSE(game.keys.has("Turn"));
            game.keys.setInt("Turn", 2);
        }
        // The folder is shared by all rounds, so the copies are numbered 1 to 4 and none replaces
        // an earlier one.
        const std::string aside = "preferences.json.unreadable-" + std::to_string(++number);
        EXPECT_TRUE(exists(folder / aside));
        EXPECT_EQ(folder.read(aside), damaged);
        EXPECT_EQ(SavedGame(folder.path()).keys.getInt("Turn"), 2);
    }
}

TEST(Preferences, aFolderThatCannotBeWrittenGivesOneWarning) {
    const ScratchFolder folder;
    // A plain file stands where a folder would be needed, so "file/below" cannot be created.
    folder.write("file", "");
    testing::internal::CaptureStderr();
    {
        SavedGame game(folder / "file/below");
        for (int turn = 1; turn <= 3; ++turn) {
            game.keys.setInt("Turn", turn);
            game.keys.save();
            usleep(5000);
        }
        EXPECT_EQ(game.keys.getInt("Turn"), 3);
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_THAT(warnings, HasSubstr("cannot save"));
    // Each warning ends its line, so a single line break means one warning for three failed saves.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1);
}

// A browser's storage, which refuses at once what does not fit.
struct SmallStorage : Storage {
    explicit SmallStorage(std::size_t room) : room(room) {}
    std::optional<std::string> read() override { return kept; }
    bool write(std::string contents) override {
        // The size is checked before kept is touched, so a refused write leaves the earlier
        // contents readable.
        if (contents.size() > room) return false;
        kept = std::move(contents);
        return true;
    }
    void setAside() override {}

    std::size_t room;
    std::optional<std::string> kept;
};

TEST(Preferences, aFullStorageGivesUpWhatTheGameCanDoWithoutAndKeepsTheRest) {
    SmallStorage storage(1000);
    testing::internal::CaptureStderr();
    {
        Preferences keys(&storage);
        // These keys may be dropped when the storage refuses a write. Both go together below,
        // although "shown" is tiny.
        keys.setExpendable({"picture", "shown"});
        keys.setInt("Coins", 5);
        keys.setText("picture", std::string(500, 'A'));
        keys.setInt("shown", 1);
        keys.save();
        EXPECT_TRUE(keys.has("picture")) << "what fits is kept whole";

        // 2000 letters cannot fit into 1000, so the first attempt is refused and the save succeeds
        // only without the expendable keys.
        keys.setText("picture", std::string(2000, 'B'));
        keys.setInt("Coins", 6);
        keys.save();
        EXPECT_FALSE(keys.has("picture") || keys.has("shown"));
    }
    Preferences again(&storage);
    EXPECT_THAT(again.intKeys(), ElementsAre(Pair("Coins", 6)));

    // In JSON even {"Coins":7} takes 11 characters, so each of the three saves below is refused.
    storage.room = 10;  // filled by something else
    for (int coins = 7; coins < 10; ++coins) {
        again.setInt("Coins", coins);
        again.save();
    }
    EXPECT_EQ(again.getInt("Coins"), 9) << "it plays on";
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_THAT(warnings, HasSubstr("cannot be saved"));
    // The capture began before the picture was given up, so one line is the total for that loss
    // and the three refused saves.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1);
}

TEST(Preferences, aKillWhileSavingLeavesAWholeFile) {
    const ScratchFolder folder;
    // The letter follows from the round: 1 gives 'b', 25 gives 'z' and 26 gives 'a' again. A file
    // that mixed the number of one save with the picture of the next would not match.
    const auto picture = [](int round) { return std::string(200'000, static_cast<char>('a' + round % 26)); };
    const auto saveRound = [&](Preferences& keys, int round) {
        keys.setInt("round", round);
        keys.setText("picture", picture(round));
        keys.save();
    };
    {
        // Leaves a whole file behind before the first kill, so that a child killed before its
        // first save still leaves a matching pair.
        SavedGame first(folder.path());
        saveRound(first.keys, 1);
    }

    // Kills at many moments, so that some land in the middle of writing the file and some while replacing it.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            SavedGame game(folder.path());
            // The loop has no end, so the child leaves it only by being killed and never runs on
            // into the rest of the tests.
            for (int round = 2;; ++round) saveRound(game.keys, round);
        }
        // Waits from 2000 to 15650 microseconds in steps of 350, and goes through these 40 moments
        // five times.
        usleep(2000 + 350 * (attempt % 40));
        kill(child, SIGKILL);
        // Returns once the child is gone, so nothing writes to the folder while it is read below.
        waitpid(child, nullptr, 0);

        const SavedGame game(folder.path());
        // Comparing inside ASSERT_TRUE keeps a failure from printing two texts of 200,000 letters.
        ASSERT_TRUE(game.keys.getText("picture") == picture(game.keys.getInt("round")));
    }
}

TEST(Settings, readsTextsFlagsAndListsOrTheirFallbacks) {
    const Settings settings = Settings::parse(R"({"link": "here", "ads": false, "feeds": ["a", "b"]})");
    EXPECT_EQ(settings.text("link", "there"), "here");
    EXPECT_EQ(settings.text("other", "there"), "there");
    EXPECT_FALSE(settings.flag("ads", true));
    EXPECT_THAT(settings.list("feeds"), ElementsAre("a", "b"));
    // A value of the wrong kind is an error, unlike a missing name, which gave its fallback above.
    EXPECT_THAT([&] { settings.flag("link"); }, ThrowsMessage<SettingsError>(HasSubstr("true or false")));
}

TEST(Settings, aCheckNamesTheFirstUnknownOrMissetName) {
    // Gives the kind that a known name must have, or nothing for an unknown name.
    const SettingKinds kinds = [](std::string_view name) -> std::optional<SettingKind> {
        if (name == "link") return SettingKind::Text;
        if (name == "ads") return SettingKind::Flag;
        if (name == "feeds") return SettingKind::List;
        return std::nullopt;
    };
    const struct {
        const char* document;
        const char* error;  // empty for none
    } cases[] = {
        {R"({"link": "here", "ads": false, "feeds": []})", ""},
        {R"({"link": "here", "adz": false})", "settings: \"adz\" is not a setting of this game"},
        {R"({"ads": "yes"})", "settings: \"ads\" must be true or false"},
        {R"({"link": ["here"]})", "settings: \"link\" must be a text"},
        {R"({"feeds": "a"})", "settings: \"feeds\" must be a list of texts"},
        {R"({"ads": 1})", "settings: \"ads\" must be true or false"},
        {R"({"feeds": ["a", 2]})", "settings: \"feeds\" must be a list of texts"},
        {R"({"adz": null})", "settings: \"adz\" is not a setting of this game"},
    };
    for (const auto& each : cases) {
        // Parsing stands outside the expectation, so even {"ads": "yes"} has to parse; names and
        // kinds are judged by check() alone.
        const Settings settings = Settings::parse(each.document);
        if (*each.error) {
            EXPECT_THAT([&] { settings.check(kinds); },
                        ThrowsMessage<SettingsError>(testing::StrEq(each.error)));
        } else {
            EXPECT_NO_THROW(settings.check(kinds)) << each.document;
        }
    }
}

TEST(Settings, aBadFileIsOneLineThatNamesIt) {
    const ScratchFolder folder;
    const std::string path = folder / "mine.json";
    const auto failsWithOneLine =
        ThrowsMessage<SettingsError>(AllOf(testing::StartsWith(path + ": "), Not(HasSubstr("\n"))));

    // The file has not been written yet, so this is the case of a missing file.
    EXPECT_THAT([&] { Settings::fromFile(path); }, failsWithOneLine);
    // Nothing at all, a text broken by a line end, a list and a bare text. The last two are valid
    // JSON but not objects.
    for (const char* document : {"", "{\n\"a\": \"\n", "[]", "\"a\""}) {
        folder.write("mine.json", document);
        EXPECT_THAT([&] { Settings::fromFile(path); }, failsWithOneLine) << document;
    }
}

}  // namespace
}  // namespace tt

/*
 * Plays the race and its menus without a screen and checks the rules of winning and losing, the
 * driving, the track, the shops and the settings. Menus and race are joined by the store: a test
 * fills in its numbers beforehand, acts through taps or by moving the truck, and reads the result
 * from the store, the labels or the game clock. In most of the switches kept there, 3 stands for
 * on or owned.
 */
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "game/smalllevels/race/game_manager.h"
#include "game/smalllevels/race/progress.h"
#include "game/smalllevels/race/race_car.h"
#include "game/smalllevels/race/race_settings.h"
#include "game/smalllevels/race/shops.h"
#include "game/smalllevels/race/start_point.h"
#include "platform/desktop/file_storage.h"
#include "support/test_game.h"

namespace tt {
namespace {

// A race that has reloaded itself and begun.
struct Race : TestGame {
    explicit Race(const Keys& keys = {}) : TestGame("Level0", keys) { step(3); }

    GameManager& rules() const { return get<GameManager>("Rules"); }
    // High above the coins.
    void flyTo(float x) {
        (*this)["@Player"].setPosition({x, 100, 0});
        // One frame for the rules to see the truck here. What lies between two calls is leapt over
        // and never noticed.
        step();
    }
};

TEST(RaceRules, MilestonesPayOnceAndInOrder) {
    Keys allReached;
    // The keys are the distances with a further 0, from c5000 to c40000.
    for (int record = 500; record <= 4000; record += 500) allReached["c" + std::to_string(record) + "0"] = 3;
    // Going 501, 400, 501 pays the first 1000 once. Going straight to 1001 pays nothing, because
    // the first milestone was missed; with that one stored from before, 1001 pays its own 2000.
    // Keys belong to a level, so c5000 does not count once level 2 is selected. The last milestone
    // is reached at 3701, not at 4000, and wins even when there is nothing left to pay.
    const struct {
        const char* what;
        Keys keys;
        std::vector<float> stops;
        int coins;
        const char* record;
        bool wins;
    } cases[] = {
        {"short of the first", {}, {499}, 0, "", false},
        {"back and forth", {}, {501, 400, 501}, 1000, "Record:500", false},
        {"the first leapt over", {}, {1001, 1501}, 0, "", false},
        {"the first from an earlier race", {{"c5000", 3}}, {501, 1001}, 2000, "Record:1000", false},
        {"that of another level", {{"c5000", 3}, {"SelectedLevel", 2}}, {501}, 1000, "Record:500", false},
        {"all the way", {}, {501, 1001, 1501, 2001, 2501, 3001, 3501, 3701}, 66000, "Record:4000", true},
        {"all the way again", allReached, {501, 3701}, 0, "Record:4000", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Race race(each.keys);
        for (const float x : each.stops) race.flyTo(x);
        EXPECT_EQ(race::Coins.get(), each.coins);
        EXPECT_EQ(race.rules().LastRecord->text, each.record);
        EXPECT_EQ(race["LevelUp"].isShown(), each.wins);
        // A win stops the game clock, which is why each way out has to start it again.
        EXPECT_EQ(gameClock().scale, each.wins ? 0 : 1);
    }
}

TEST(RaceRules, EveryWayOutRestartsTime) {
    enum class End { Won, Lost, Paused };
    const struct {
        End end;
        const char* button;
        bool isLeft;  // or it plays on
    } cases[] = {
        {End::Won, "LevelUp/Home", true},           {End::Won, "LevelUp/Replay", true},
        {End::Won, "LevelUp/Next", true},           {End::Lost, "Lost/board/Home", true},
        {End::Lost, "Lost/board/Replay", true},     {End::Paused, "Paused/board/Home", true},
        {End::Paused, "Paused/board/Replay", true}, {End::Paused, "Paused/board/Resume", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        Race race;
        if (each.end == End::Won) race.flyTo(3701);
        if (each.end == End::Lost) race.rules().TotalFuel = 0;
        if (each.end == End::Paused) race.tap("PauseButton");
        // A win shows at once, but an empty tank may take a moment to count as lost.
        race.waitUntil([] { return gameClock().scale == 0; }, 5);
        // Frames go on while the game clock stands, so the panel must come in and take the tap
        // without it.
        race.wait(2);
        race.tap(each.button);
        race.step(3);
        EXPECT_EQ(gameClock().scale, 1);
        // A race loads its scene twice, so a third load means that the button led away. Resume
        // must leave the count at two.
        EXPECT_EQ(race.loadedScenes().size() > 2, each.isLeft);
        for (const char* panel : {"LevelUp", "Lost", "Paused"}) EXPECT_FALSE(Place(panel).isShown()) << panel;
    }
}

TEST(RaceRules, ARoofOnTheGroundLosesOnlyIfItStaysThere) {
    for (const bool isRighted : {true, false}) {
        Race race;
        Object& truck = race["@Player"];
        truck.setPosition({0, 5, 0});
        truck.setRotation({0, 0, 180});
        // The flag is raised when the roof touches the ground, ahead of the verdict; righting the
        // truck in between must call the loss off.
        race.waitUntil([&] { return race.rules().isDead; });
        if (isRighted) truck.setRotation(Vec3(0));
        // Long enough for the loss to be declared if the truck still lies on its roof.
        race.wait(4);
        EXPECT_EQ(race["Lost"].isShown(), !isRighted);
    }
}

TEST(RaceRules, CoinsSurviveARestart) {
    const ScratchFolder folder;
    HeadlessDevice device;
    SilentSpeaker speaker;
    // The second round opens the same folder with a new store and engine, so 200 can only be the
    // 100 saved before plus another 100.
    for (const int coins : {100, 200}) {
        FileStorage storage(folder.path());
        // Built by hand because it needs a store on disk. The engine is declared after the store
        // it points to, and so is destroyed before it at the end of the round.
        Engine engine({buildFolder() / "content", device, speaker, registerGame, &storage});
        engine.start("Level0");
        for (int frame = 0; frame < 3; ++frame) engine.step();
        world().first<GameManager>()->AddCoin(100);
        EXPECT_EQ(world().first<GameManager>()->CoinTXT->text, std::to_string(coins));
    }
}

TEST(RaceCar, PedalsAndKeysDriveThePlayersTruckFromTheFirstMoment) {
    Race race;
    // A tap lets go again at once, so the truck must stay within half a unit of the start.
    race.tap("Gas");
    race.wait(2);
    EXPECT_NEAR(race["@Player"].position().x, 0, 0.5);

    // The keys arrive as an axis, where -1 drives backwards. The rivals go forward on their own
    // whatever the player does.
    race.send({.kind = InputEvent::Kind::Axis, .axis = -1});
    race.wait(1);
    EXPECT_LT(race["@Player"].position().x, -2);
    for (Ref<Object> rival : world().allTagged("food")) EXPECT_GT(rival->get<Body>().velocity.x, 5);
}

// The pedals find the truck a moment after the start; a finger already on the gas then drives it.
TEST(RaceCar, GasHeldFromTheFirstFrameDrivesOnceTheTruckIsFound) {
    TestGame game("Level0");
    // Waits for the second load, the race that is really played, and presses before the truck has
    // been found.
    game.waitUntil([&] { return game.loadedScenes().size() == 2; });
    game.press("Gas");
    game.wait(2);
    EXPECT_GT(game["@Player"].position().x, 3);

    game.release();
    // Read without another frame: letting go must reset the pedal at once.
    EXPECT_EQ(game.get<CarControllerRace>("@Player").HoriTemp, 0);
}

// Of the object and all below it; `isShown` only those that are shown.
int count(const Object& object, bool isShown) {
    int objects = 1;
    for (int i = 0; i < object.childCount(); ++i) {
        // A hidden child is left out with everything below it, whatever the state of its own
        // children. The object passed in is counted in any case.
        if (!isShown || object.child(i)->isShown()) objects += count(*object.child(i), isShown);
    }
    return objects;
}

// Only what is near the camera is shown, so that a step costs the same however far the truck has come.
TEST(RaceTrack, ShowsOnlyWhatIsNearTheTruck) {
    for (const int level : {0, 5}) {
        Race race({{"LevelNumber", level}});
        race.flyTo(60);
        const int atTheStart = count(world().top(), true);
        race.flyTo(3000);
        const int nearTheFinish = count(world().top(), true);
        // May differ by a fifth, in whole objects: with 100 shown at the start, 80 to 120 are
        // accepted.
        EXPECT_NEAR(nearTheFinish, atTheStart, atTheStart / 5) << level;
        // Guards against passing the check above by showing the whole track in both places: less
        // than a quarter of all objects may be shown.
        EXPECT_LT(nearTheFinish * 4, count(world().top(), false)) << level;
    }
}

TEST(RaceStart, DressesTheLevelAndFallsBackOnBadNumbers) {
    const struct {
        int level;
        const char* sky;
        std::string weather;
    } cases[] = {{1, "race/desert/sky", ""},
                 {2, "race/snow/sky", "snowfall"},
                 {3, "race/autumn/sky", "Leafe"},
                 {5, "race/meadow/sky", "NightView"},
                 {9, "race/meadow/sky", ""}};
    for (const auto& each : cases) {
        // Neither 99 is a truck or an upgrade that exists; the race must still start, with truck
        // 0.
        Race race({{"LevelNumber", each.level}, {"TruckNumber", 99}, {"Speed0", 99}});
        EXPECT_EQ(StartPoint::Instance->bg->sprite.name(), each.sky);
        for (const char* weather : {"snowfall", "Leafe", "NightView"}) {
            // The three are checked together, so a weather that should have stayed hidden fails as
            // well.
            EXPECT_EQ(race[weather].isShown(), weather == each.weather) << each.level;
        }
        EXPECT_EQ(race.get<UpgradeLoader>("@Player").carID, 0);
    }
}

TEST(RaceShops, SellWhatTheCoinsReachTo) {
    // The level costs 5000, so 4999 buys nothing and brings up the notice. Once owned, the same
    // button selects it and takes no coins. Truck 0 is free, and truck 1 takes 2000 of 2500.
    // Upgrades are stored under the number of the selected truck, as Fuel7. Speed at 4 is
    // complete, so nothing is sold and no notice appears, and a stored -3 counts as 0, making the
    // next step 1.
    const struct {
        const char* page;
        const char* button;
        Keys before;
        const char* key;
        int value, coinsLeft;
        bool isTooDear;
    } cases[] = {
        {"LevelShop", "LevelShop/list/cards/1", {{"Coins", 5000}}, "Level1", 3, 0, false},
        {"LevelShop", "LevelShop/list/cards/1", {{"Coins", 4999}}, "Level1", 0, 4999, true},
        {"LevelShop",
         "LevelShop/list/cards/1",
         {{"Coins", 5000}, {"Level1", 3}},
         "SelectedLevel",
         1,
         5000,
         false},
        {"TruckShop", "TruckShop/list/cards/0", {}, "Car0", 3, 0, false},
        {"TruckShop", "TruckShop/list/cards/1", {{"Coins", 2500}}, "Car1", 3, 500, false},
        {"TruckShop", "TruckShop/Choose", {{"SelectedCar", 7}}, "SelectedCar", 7, 0, false},
        {"Upgrades", "Fuel/Buy", {{"Coins", 1000}, {"SelectedCar", 7}}, "Fuel7", 1, 0, false},
        {"Upgrades", "Engine/Buy", {{"Coins", 2999}, {"Engine0", 1}}, "Engine0", 1, 2999, true},
        {"Upgrades", "Speed/Buy", {{"Coins", 50000}, {"Speed0", 4}}, "Speed0", 4, 50000, false},
        {"Upgrades", "Suspension/Buy", {{"Coins", 1000}, {"Suspension0", -3}}, "Suspension0", 1, 0, false},
        {"Upgrades", "Assistance", {}, "Assistance", 3, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        TestGame game("MainMenu", each.before);
        // Opens the page directly, so that the case does not depend on the way through the menu.
        game[each.page].show();
        game.step();
        game.tap(each.button);
        EXPECT_EQ(preferences().getInt(each.key), each.value);
        EXPECT_EQ(race::Coins.get(), each.coinsLeft);
        EXPECT_EQ(game["TooDear"].isShown(), each.isTooDear);
    }
}

TEST(RaceShops, UpgradesFollowTheTruckChosenLast) {
    // The finished engine belongs to truck 3, while no truck is chosen yet, so the page must first
    // offer the opening step of truck 0.
    TestGame game("MainMenu", {{"Engine3", 4}});
    const Upgrade& upgrade = game.get<Upgrade>("Upgrades");
    game["Upgrades"].show();
    game.step();
    EXPECT_EQ(upgrade.priceTorqueTXT->text, "1000 $");

    game.tap("Upgrades/Back");
    race::SelectedCar.set(3);
    // No frame follows before the labels are read: showing the page must itself refresh them, as
    // the choice changed while it was hidden.
    game["Upgrades"].show();
    EXPECT_EQ(upgrade.TorqueTXT->text, "Level: 4 / 4");
    EXPECT_EQ(upgrade.priceTorqueTXT->text, "Completed");
}

TEST(RaceSettings, ReachTheRaceAndEndWithIt) {
    for (const bool isChanged : {false, true}) {
        TestGame game("MainMenu");
        game.tap("OpenSettings");
        if (isChanged) {
            // A tap lands in the middle of a control, which sets the two volume sliders to 0.5 and
            // turns the switches on.
            for (const char* control :
                 {"showDistance", "coinAudio", "resolution/2", "engineVolume", "musicVolume"}) {
                game.tap(control);
            }
        }
        // Enters the race twice, because music that lives on from the first entry must not be
        // joined by a second copy.
        for (int entry = 0; entry < 2; ++entry) {
            world().load("Level0");
            game.step(4);
        }
        // The menu itself and two loads for each of the two entries: 1 + 2 * 2 = 5.
        EXPECT_EQ(game.loadedScenes().size(), 5u) << "each entry loads twice";

        const AudioSource& music = game.get<AudioSource>("LevelMusic(Clone)");
        EXPECT_EQ(Place("LevelMusic(Clone)").matches().size(), 1u);
        EXPECT_NEAR(music.volume(), isChanged ? 0.5 : 0, 0.05);
        EXPECT_NEAR(playersCar()->EngineSoundS->volume(), isChanged ? 0.5 : 0, 0.05);
        EXPECT_EQ(game.get<AudioSource>("coinSound").volume(), isChanged ? 1 : 0);
        EXPECT_EQ(game["DitanceSlider"].isShown(), isChanged);
        EXPECT_EQ(game.device.detail().resolution->height, isChanged ? 1080 : 506);

        // Leaving ends what the race changed outside itself. The music is still reached through
        // the earlier reference, so its object has to outlive the scene and merely fall silent.
        game.tap("Leave");
        EXPECT_FALSE(music.isPlaying());
        EXPECT_FALSE(game.device.detail().resolution);
    }
}

TEST(RaceSettings, ThePanelShowsWhatIsStored) {
    // Only a stored 3 turns a switch on; 1 and 7 leave it off. Resolution has labels for 0, 1 and
    // 2, and quality for 0, 3 and 5, so the numbers between are stored but have no name to show.
    const struct {
        const char* what;
        Keys keys;
        bool showsDistance, hasCoinSound;
        const char *resolution, *quality;
    } cases[] = {
        {"a wiped store", {}, false, false, "500", "Low"},
        {"all on",
         {{"ShowDistance", 3}, {"CoinAudio", 3}, {"Resolution", 2}, {"Quality", 5}},
         true,
         true,
         "1080P",
         "High"},
        {"only 3 is on",
         {{"ShowDistance", 1}, {"CoinAudio", 7}, {"Resolution", 1}, {"Quality", 3}},
         false,
         false,
         "720P",
         "Medium"},
        {"numbers with no label", {{"Resolution", 3}, {"Quality", 4}}, false, false, "", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        TestGame game("MainMenu", each.keys);
        // Volumes are fractions and do not fit among the whole numbers given at the start. They
        // have to be stored before the panel opens and reads them.
        preferences().setFloat("MusicVolume", 0.25f);
        game.tap("OpenSettings");
        EXPECT_EQ(game.get<Toggle>("showDistance").isOn(), each.showsDistance);
        EXPECT_EQ(game.get<Toggle>("coinAudio").isOn(), each.hasCoinSound);
        EXPECT_EQ(game.get<Text>("resolution/label").text, each.resolution);
        EXPECT_EQ(game.get<Text>("quality/label").text, each.quality);
        EXPECT_FLOAT_EQ(game.get<Slider>("musicVolume").value(), 0.25f);
        EXPECT_FLOAT_EQ(game.get<Slider>("engineVolume").value(), 0);
    }
}

TEST(RaceSettings, EachControlStoresItsSetting) {
    // Switches go from nothing to 3 and from 3 back to 0; the rows store the number at the end of
    // the button's name.
    const struct {
        const char* control;
        Keys before;
        const char* key;
        int value;
        const char* label;  // of the row, if it has one
        std::string shows;
    } cases[] = {
        {"resolution/1", {}, "Resolution", 1, "resolution/label", "720P"},
        {"resolution/0", {{"Resolution", 2}}, "Resolution", 0, "resolution/label", "500"},
        {"quality/3", {}, "Quality", 3, "quality/label", "Medium"},
        {"quality/0", {{"Quality", 5}}, "Quality", 0, "quality/label", "Low"},
        {"showDistance", {}, "ShowDistance", 3, nullptr, ""},
        {"showDistance", {{"ShowDistance", 3}}, "ShowDistance", 0, nullptr, ""},
        {"coinAudio", {}, "CoinAudio", 3, nullptr, ""},
        {"coinAudio", {{"CoinAudio", 3}}, "CoinAudio", 0, nullptr, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.control);
        TestGame game("MainMenu", each.before);
        game.tap("OpenSettings");
        game.tap(each.control);
        game.step();
        EXPECT_EQ(preferences().getInt(each.key), each.value);
        if (each.label) EXPECT_EQ(game.get<Text>(each.label).text, each.shows);
        // The quality must reach the device at once, not only the store.
        if (std::string_view(each.key) == "Quality") EXPECT_EQ(game.device.detail().quality, each.value);
    }
}

TEST(RaceSettings, CodesWorkOnlyWhereTheSettingsFileAllowsThem) {
    const std::string codes = R"("codeCoins10000": "rich", "codeLevel3": "leaves", "codeEveryCar": "fleet")";
    // The right code does nothing without the box. A code gives only its own reward, so "leaves"
    // opens level 3 but no truck 3, while "fleet" must reach as far as truck 99.
    const struct {
        bool hasBox;
        const char *typed, *key;
        int value;
    } cases[] = {{false, "rich", "Coins", 0}, {true, "rich", "Coins", 10000}, {true, "leaves", "Level3", 3},
                 {true, "leaves", "Car3", 0}, {true, "fleet", "Car99", 3},    {true, "", "Level1", 0}};
    for (const auto& each : cases) {
        TestGame game;
        game.settings = Settings::parse("{" + codes + (each.hasBox ? R"(, "codeBox": true})" : "}"));
        game.start("MainMenu");
        game.tap("OpenSettings");
        EXPECT_EQ(game["codeBox"].isShown(), each.hasBox);

        game.get<TextField>("codeBox").setText(each.typed);
        // Called directly since a hidden box cannot be tapped: the refusal has to be in the
        // method, not just in the missing box.
        game.get<SettingsMenu>("Settings").EnterCheat();
        EXPECT_EQ(preferences().getInt(each.key), each.value) << each.typed;
    }
}

TEST(RaceMenu, ShowsACachedPictureUnlessItIsBroken) {
    const std::string onePixel =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
    // The picture whole, then cut to 40 characters, which is still proper Base64 but only 30 bytes
    // of the file, then text that is no Base64.
    for (const std::string& cached : {onePixel, onePixel.substr(0, 40), std::string("no picture!")}) {
        TestGame game("LevelSelection", {{"First2", 1}});
        preferences().setText("BigLoadedImage", cached);
        game.step();
        // The image turns white only when a picture has been put into it, so a broken one must
        // leave its colour alone.
        EXPECT_EQ(game.get<Image>("tempImage").color == kWhite, cached == onePixel);
    }
}

// The title's dialog and the race menus' one may both be alive, made in either order.
TEST(RaceExit, OneBackKeyAsksOnceAndOneNoIsEnough) {
    const std::vector<std::vector<std::string>> roads = {{kTitleScene, "MainMenu"},
                                                         {"LevelSelection", "MainMenu"},
                                                         {"LevelSelection", kTitleScene, "MainMenu"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.front() + " first, of " + std::to_string(road.size()));
        TestGame game(road.front());
        // The scenes are loaded one after another in the same game, so a dialog made by an earlier
        // one may still be there for the next.
        for (size_t i = 1; i < road.size(); ++i) {
            world().load(road[i]);
            game.step(2);
        }
        // The second round checks that a refusal leaves the dialog ready to be asked again.
        for (int round = 0; round < 2; ++round) {
            game.send({.kind = InputEvent::Kind::Back});
            game.wait(0.5f);
            // Counts the dialogs whose Stay button can be pressed: 2 would mean that both answered
            // the key, 0 that neither did.
            const int asking = Place("ExitDialog/board/Stay").pressPoint().has_value() +
                               Place("ExitQuestion/board/Stay").pressPoint().has_value();
            EXPECT_EQ(asking, 1);
            EXPECT_FALSE(Place("Front/Start").pressPoint());
            // The bare name finds the button in whichever dialog is open. After this one tap the
            // menu must be within reach, with no other question left in front of it.
            game.tap(*Place("Stay").pressPoint());
            EXPECT_TRUE(Place("Front/Start").pressPoint());
        }
    }
}

}  // namespace
}  // namespace tt

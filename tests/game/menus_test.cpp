/*
 * Checks where the buttons of the hub, the title and the driver menu lead, and what they leave in
 * the store. A menu under test is started alone, with empty scenes as its destinations, so that
 * after a load the store holds only what the menu itself wrote. The store is compared as a whole
 * where it matters, which also catches keys that should have been wiped.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/shell/selection.h"
#include "support/test_game.h"

namespace tt {
namespace {

// One baked menu under the given name, with an empty scene in place of each that it leads to.
class LoneMenu : public TestGame {
public:
    LoneMenu(const std::string& baked, const std::string& name, const Keys& keys = {}) {
        for (const char* empty :
             {"TruckAssembling", "PetrolFilling", "DumpTruck", "DumpTruck2", "tractorWorking", "mudWorking3",
              "Level6", "Level7", "Level8", "Level9", "Level10", "LevelSelection", "Plaza", "selection",
              "constructionSelection"}) {
            addScene(empty, R"({"objects": []})");
        }
        // Added after the empty scenes because "selection" is among those too: the later entry has
        // to win, or the hub would have no tiles to tap.
        addScene(name, readFile(buildFolder() / "content/scenes" / (baked + ".json")));
        start(name, keys);
        step();
    }
};

TEST(Hub, EachTileWipesTheStoreAndJoinsItsStory) {
    // The keys are those peculiar to the tile; the two that every tile writes are added in the
    // loop.
    struct Case {
        std::string page;
        int activity;
        std::string scene;
        Keys keys;
    };
    const Case cases[] = {
        {"corn", 0, "TruckAssembling", {{"TruckNumber", 2}}},
        {"corn", 1, "PetrolFilling", {{"PetrolNumber", 0}}},
        {"corn", 2, "DumpTruck", {{"TruckNumber", 2}}},
        {"corn", 3, "tractorWorking", {}},
        {"corn", 4, "DumpTruck2", {{"Turn", 5}}},
        {"corn", 5, "tractorWorking", {{"Turn", 8}}},
        {"apple", 0, "TruckAssembling", {{"TruckNumber", 2}}},
        {"apple", 1, "PetrolFilling", {{"Turn", 50}, {"PetrolNumber", 0}}},
        {"apple", 2, "DumpTruck", {{"Turn", 23}, {"TruckNumber", 2}}},
        {"apple", 3, "tractorWorking", {{"Turn", 24}}},
        {"apple", 4, "DumpTruck2", {{"Turn", 5}}},
        {"apple", 5, "mudWorking3", {{"Turn", 29}}},
    };
    // A copy, since the expected keys are completed below and the table is constant.
    for (Case each : cases) {
        const std::string tile = each.page + "Row/" + std::to_string(each.activity);
        SCOPED_TRACE(tile);
        // Turn and Coins are there to be wiped: after corn's tile 0 neither may be left.
        LoneMenu game("selection", "selection", {{"Turn", 7}, {"Coins", 90}});
        game.tap("pages/" + each.page);
        game.wait(2.1f);
        // The bar runs from 0 to 1 over six tiles, so tile 3 is brought into reach at 0.6.
        game.get<Scrollbar>("shelf/bar").setValue(each.activity / 5.0f);
        game.step();
        game.tap(tile);

        // The two waits enclose the delay: the hub is still there after 0.9 seconds and gone after
        // 1.1.
        game.wait(0.9f);
        EXPECT_EQ(world().sceneName(), "selection");
        game.wait(0.2f);
        EXPECT_EQ(world().sceneName(), each.scene);
        // The page becomes 1 for apple and 0 for corn. Apple's tile 5 thus expects Turn 29, Turn2
        // 1 and activityNumber 5, and nothing else.
        each.keys.insert({{"Turn2", each.page == "apple"}, {"activityNumber", each.activity}});
        EXPECT_EQ(preferences().intKeys(), each.keys);
    }
}

TEST(Hub, LevelButtonsLoadTheirLevel) {
    // Numbers 0 and 4 go to the assembly, 5 to 9 to the level one higher, as 7 to Level8. Number
    // 10 has no scene, so the menu stays, yet the number is still stored.
    const std::pair<int, const char*> cases[] = {{0, "TruckAssembling"}, {4, "TruckAssembling"},
                                                 {5, "Level6"},          {7, "Level8"},
                                                 {9, "Level10"},         {10, "levels"}};
    for (const auto& [number, scene] : cases) {
        LoneMenu game("tests/hub_extras", "levels");
        game.tap("activities/2");  // away from the hub it only shakes
        game.tap("levels/" + std::to_string(number));
        game.wait(1.1f);
        EXPECT_EQ(world().sceneName(), scene);
        EXPECT_EQ(preferences().intKeys(), (Keys{{"LevelNumber", number}}));
    }
}

TEST(Hub, SeatsOneDriverAtATime) {
    LoneMenu game("tests/hub_extras", "DriverSelection", {{"TruckNumber", 1}});
    // With TruckNumber 1 it is trucks/0 that stands on show.
    EXPECT_FALSE(game["trucks/1"].isShown());

    selection::Instance->SelectDriver(game["stand2/2"]);
    game.wait(0.3f);
    // Comes while driver 2 is still on the way and must be ignored, so the store keeps 2.
    selection::Instance->SelectDriver(game["stand4/4"]);
    game.wait(0.3f);
    EXPECT_EQ(preferences().getInt("DriverNumber"), 2);
    EXPECT_TRUE(game["trucks/0/seat2"].isShown());
    EXPECT_FALSE(game["stand2/2"].isShown());
    EXPECT_LT(glm::distance(game["stand2/2"].position(), game["trucks/0/seat2"].position()), 0.2f);

    // The same choice is accepted now that the seat is taken and nobody moves; driver 2 has to
    // return to the exact origin of the stand.
    selection::Instance->SelectDriver(game["stand4/4"]);
    game.wait(0.6f);
    EXPECT_EQ(preferences().getInt("DriverNumber"), 4);
    EXPECT_FALSE(game["trucks/0/seat2"].isShown());
    EXPECT_TRUE(game["trucks/0/seat4"].isShown());
    EXPECT_TRUE(game["stand2/2"].isShown());
    EXPECT_EQ(game["stand2/2"].localPosition(), Vec3(0));
}

TEST(Title, ButtonsLeadToTheirScenes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Race", "LevelSelection"}, {"Assembly", "TruckAssembling"}, {"Plaza", "Plaza"}};
    for (const auto& [button, scene] : cases) {
        LoneMenu game("main", "main");
        game.tap(button);
        // Checked without a wait, unlike the hub's tiles, which load about a second after the tap.
        EXPECT_EQ(world().sceneName(), scene);
    }
}

TEST(Title, StoreLinksNameTheirGame) {
    TestGame game("main");
    game.tap("Rate");
    game.tap("MoreGames");
    ASSERT_EQ(game.device.openedUrls.size(), 2u);
    EXPECT_TRUE(game.device.openedUrls[0].ends_with("?id=" + game.device.applicationId()));
    EXPECT_TRUE(game.device.openedUrls[1].ends_with("?id=com.quenmor.tarvilo"));
}

TEST(Menus, SoundButtonSwitchesMusicAndFace) {
    for (const char* scene : {"main", "selection"}) {
        TestGame game(scene);
        // Off comes first because the music plays from the start; the second tap must bring back
        // both the sound and the picture.
        for (const bool on : {false, true}) {
            game.tap("Sound");
            EXPECT_EQ(game.get<AudioSource>("Music").isPlaying(), on);
            EXPECT_EQ(game.get<Image>("Sound").sprite.name(),
                      on ? "ui/buttons/sound_on" : "ui/buttons/sound_off");
        }
    }
}

}  // namespace
}  // namespace tt

// Both stories from the title to the market, and every way into them from the hub.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "walkthroughs/assembly.h"
#include "walkthroughs/digging.h"
#include "walkthroughs/dump_truck.h"
#include "walkthroughs/garage.h"
#include "walkthroughs/hauling.h"
#include "walkthroughs/petrol_station.h"
#include "walkthroughs/tractor_field.h"

namespace tt {
namespace {

// One stop of a story. playWhole lays the keys of each station over those of all stations before
// it, whereas playOtherEntries checks just the keys named here.
struct Station {
    std::string scene;
    Keys keys;  // on arrival; those not named are as they were
};

// One of the page's activity buttons.
struct Entry {
    int station;  // counted from 1
    Keys keys;
};

// The page name also builds the paths on the hub, such as "cornRow/2", and the name of the run,
// "corn_chain". An entry's place in its list is the number of its button, and no entry may be at
// the last station, because the station after it is checked too.
struct Story {
    std::string page;
    std::vector<Station> stations;
    std::vector<Entry> entries;
};

// Keys carry over: station 7, "DumpTruck", names only Turn 20, but playWhole still expects
// TruckNumber 0 and Turn3 2 there, as station 6 set them. Stations 10 and 11 are the same scene in
// a row and differ only in Turn.
const Story kCorn{
    "corn",
    {
        {"TruckAssembling", {{"TruckNumber", 2}, {"Turn2", 0}}},
        {"tractorWorking", {{"activityNumber", 0}}},
        {"PetrolFilling", {{"PetrolNumber", 0}}},
        {"mudWorking", {{"Turn3", 0}}},
        {"tractorWorking", {{"Turn", 20}, {"Turn3", 1}, {"activityNumber", 100}}},
        {"WashingLevel", {{"TruckNumber", 0}, {"Turn", 20}, {"Turn3", 2}}},
        {"DumpTruck", {{"Turn", 20}}},
        {"tractorWorking", {{"activityNumber", 3}, {"Turn", 0}}},
        {"TruckAssembling", {{"TruckNumber", 0}, {"activityNumber", 3}}},
        {"tractorWorking", {{"activityNumber", 3}, {"Turn", 1}}},
        {"tractorWorking", {{"activityNumber", 3}, {"Turn", 2}}},
        {"WashingLevel", {{"TruckNumber", 1}, {"Turn", 2}}},
        {"DumpTruck2", {{"Turn", 5}, {"activityNumber", 4}}},
        {"mudWorking2", {{"Turn", 5}, {"activityNumber", 4}}},
        {"tractorWorking", {{"activityNumber", 4}, {"Turn", 6}}},
        {"mudWorking2", {{"Turn", 7}}},
        {"tractorWorking", {{"activityNumber", 5}, {"Turn", 8}}},
        {"TruckAssembling", {{"TruckNumber", 3}, {"activityNumber", 5}}},
        {"PetrolFilling", {{"PetrolNumber", 1}, {"activityNumber", 5}}},
        {"tractorWorking", {{"activityNumber", 5}, {"Turn", 9}}},
        {"WashingLevel", {{"TruckNumber", 2}, {"Turn", 10}}},
        {"tractorWorking", {{"activityNumber", 5}, {"Turn", 11}}},
        {"WashingLevel", {{"TruckNumber", 3}, {"Turn", 12}}},
        {"tractorWorking", {{"activityNumber", 5}, {"Turn", 13}}},
        {"DumpTruck3", {}},
    },
    {
        {1, {}},
        {3, {{"PetrolNumber", 0}}},
        {7, {{"Turn", 0}, {"TruckNumber", 2}}},
        {8, {{"Turn", 0}}},
        {13, {{"Turn", 5}}},
        {17, {{"Turn", 8}}},
    },
};

// Some keys are repeated on purpose of the check after an entry. Activity 4 joins at station 15
// with Turn 5, where the whole story has 27, yet station 16 names Turn 27 and so must be reached
// with it by both ways.
const Story kApple{
    "apple",
    {
        {"TruckAssembling", {{"TruckNumber", 2}, {"Turn", 0}, {"Turn2", 1}}},
        {"tractorWorking", {{"activityNumber", 0}, {"Turn", 100}}},
        {"PetrolFilling", {{"Turn", 50}, {"PetrolNumber", 0}}},
        {"mudWorking", {{"Turn2", 1}}},
        {"TruckAssembling", {{"TruckNumber", 1}, {"Turn", 19}}},
        {"tractorWorking", {{"Turn", 20}, {"Turn3", 1}, {"activityNumber", 100}}},
        {"WashingLevel", {{"TruckNumber", 0}, {"Turn", 20}, {"Turn3", 2}}},
        {"TruckAssembling", {{"TruckNumber", 4}, {"Turn", 21}}},
        {"WashingLevel", {{"TruckNumber", 4}, {"Turn", 22}}},
        {"tractorWorking", {{"Turn", 23}}},
        {"DumpTruck", {{"Turn", 23}, {"Turn2", 1}}},
        {"tractorWorking", {{"Turn", 24}}},
        {"PetrolFilling", {{"PetrolNumber", 1}, {"Turn", 25}}},
        {"tractorWorking", {{"Turn", 26}}},
        {"DumpTruck2", {{"Turn", 27}}},
        {"mudWorking2", {{"Turn", 27}, {"activityNumber", 4}}},
        {"WashingLevel", {{"TruckNumber", 5}, {"Turn", 28}}},
        {"mudWorking3", {{"Turn", 29}}},
        {"DumpTruck3", {}},
    },
    {
        {1, {}},
        {3, {{"Turn", 50}, {"PetrolNumber", 0}}},
        {11, {{"Turn", 23}, {"TruckNumber", 2}}},
        {12, {{"Turn", 24}}},
        {15, {{"Turn", 5}}},
        {18, {{"Turn", 29}}},
    },
};

// Every scene in a story needs a row here, apart from the last station, "DumpTruck3", which
// playWhole hands to haulToMarket. The lookup throws for a scene that has none.
const std::map<std::string, void (*)(Player&)> kHowToPlay = {
    {"TruckAssembling", assembleTruck}, {"tractorWorking", workTheField}, {"PetrolFilling", fillUp},
    {"mudWorking", workSixSpots},       {"mudWorking2", workSixSpots},    {"mudWorking3", harvestApples},
    {"DumpTruck", loadDumpTruck},       {"DumpTruck2", haulToWaterTower}, {"WashingLevel", playGarage},
};

// A failed assertion only leaves this function, which is why playWhole wraps the call to stop the
// whole run.
void expectAt(Player& player, const Station& station) {
    ASSERT_EQ(player.scene(), station.scene);
    for (const auto& [key, value] : station.keys) ASSERT_EQ(player.key(key), value) << key;
}

// The next station may be the same scene again, so it is the camera that tells when this one has gone.
void playStation(Player& player) {
    // Taken before playing, because a function such as workTheField returns only when the next
    // scene is already there.
    const Ref<Object> camera = world().named("Main Camera");
    kHowToPlay.at(player.scene())(player);
    player.waitUntil({[&] { return !camera; }, "the next scene is there"});
}

void enter(Player& player, const Story& story, int activity) {
    player.start("main");
    player.wait(1);
    player.shot("title");
    player.tap("Play");
    player.waitForScene("selection");
    player.tap("pages/" + story.page);
    player.wait(2.1f);
    player.shot("hub");
    const Place tile = story.page + "Row/" + std::to_string(activity);
    // Tiles further along the row cannot be pressed at first, so the row is pulled along by its
    // tile 2.
    if (!player.canPress(tile)) player.drag(story.page + "Row/2", {20, 370}, 0.4f);
    player.tap(tile);
    // Stations count from 1 and the vector from 0. Button 2 of the corn page is station 7, found
    // at index 6.
    player.waitForScene(story.stations[story.entries[activity].station - 1].scene);
}

void playWhole(const Story& story) {
    Player player(story.page + "_chain");
    enter(player, story, 0);
    // All six keys start at 0, so even the first station is checked for keys that it does not
    // name.
    Keys all{{"Turn", 0},           {"Turn2", 0},       {"Turn3", 0},
             {"activityNumber", 0}, {"TruckNumber", 0}, {"PetrolNumber", 0}};
    for (const Station& station : story.stations) {
        SCOPED_TRACE(testing::Message() << "station " << &station - story.stations.data() + 1);
        for (const auto& [key, value] : station.keys) all[key] = value;
        // The keys are compared before the station is played, since playing changes them. The last
        // station is told by its address and goes to haulToMarket, after which no next scene is
        // awaited.
        ASSERT_NO_FATAL_FAILURE(expectAt(player, {station.scene, all}));
        &station == &story.stations.back() ? haulToMarket(player) : playStation(player);
    }
    EXPECT_TRUE(player.isShown("LevelUp"));
}

void playOtherEntries(const Story& story) {
    // Button 0 is left out because playWhole already comes in by it. Each of the others gets a new
    // player, so nothing carries over from the entry before.
    for (int activity = 1; activity < std::ssize(story.entries); ++activity) {
        SCOPED_TRACE(testing::Message() << "activity " << activity);
        const Entry& entry = story.entries[activity];
        Player player;
        enter(player, story, activity);
        EXPECT_EQ(player.key("activityNumber"), activity);
        expectAt(player, {player.scene(), entry.keys});
        playStation(player);
        // Without the "- 1" this is the station after the entry. Corn's button 4 is station 13,
        // and index 13 holds station 14, "mudWorking2" with Turn 5.
        expectAt(player, story.stations[entry.station]);
    }
}

// The title and the hub are added because enter passes through them. Scenes that a story visits
// several times count once.
std::set<std::string> scenesOf(const Story& story) {
    std::set<std::string> scenes = {"main", "selection"};
    for (const Station& station : story.stations) scenes.insert(station.scene);
    return scenes;
}

// The name must be that of a Walkthrough test, which the tour checks before it counts these scenes
// as reached. Both lines have to stay below the stories, which are built in the order they stand
// in.
const ReachesFromTitle kCornChain("corn_chain", scenesOf(kCorn));
const ReachesFromTitle kAppleChain("apple_chain", scenesOf(kApple));

TEST(Walkthrough, corn_chain) {
    playWhole(kCorn);
}

TEST(Walkthrough, apple_chain) {
    playWhole(kApple);
}

TEST(Walkthrough, corn_entries) {
    playOtherEntries(kCorn);
}

TEST(Walkthrough, apple_entries) {
    playOtherEntries(kApple);
}

}  // namespace
}  // namespace tt

/*
 * Lists the situations a test can start the game in, each a scene together with the keys stored
 * beforehand. allStarts walks the scene files in the build folder, so the content has to be built
 * first, and asks tasksOf which key sets each scene is worth trying with. levelStarts takes that
 * list and drops the scenes that are not played as levels.
 */
#include "monkey/starts.h"

#include <set>

namespace tt {
namespace {

// The last value is included: eachValue("Turn2", 1) gives two sets, with 0 and with 1. The others
// must not contain the key itself, because emplace would keep the value already there.
std::vector<Keys> eachValue(const std::string& key, int last, const Keys& others = {}) {
    std::vector<Keys> all;
    for (int value = 0; value <= last; ++value) all.emplace_back(others).emplace(key, value);
    return all;
}

// Fourteen visits in all: six trucks without a Turn, the same six with Turn 10, and two single
// cases.
std::vector<Keys> garageVisits() {
    std::vector<Keys> visits = eachValue("TruckNumber", 5);
    for (const Keys& keys : eachValue("TruckNumber", 5, {{"Turn", 10}})) visits.push_back(keys);
    visits.push_back({{"TruckNumber", 3}, {"Turn", 12}});
    visits.push_back({{"TruckNumber", 4}, {"Turn", 22}, {"Turn2", 1}});
    return visits;
}

std::vector<Keys> tasksOf(const std::string& scene) {
    // Key names are matched to the letter, so the ActivityNumber of BackLifter and the
    // activityNumber of tractorWorking are two separate keys.
    const std::map<std::string, std::vector<Keys>> tasks = {
        {"BackLifter", eachValue("ActivityNumber", 20)},
        {"DumpTruck", eachValue("Turn2", 1)},
        {"DumpTruck2", {{{"Turn", 5}}, {{"Turn", 27}, {"Turn2", 1}}}},
        {"DumpTruck3", eachValue("Turn2", 1)},
        {"PetrolFilling", eachValue("PetrolNumber", 1)},
        {"RepairingLevel", eachValue("DriverNumber", 1)},
        {"TruckAssembling", eachValue("TruckNumber", 17)},
        {"WashingLevel", garageVisits()},
        {"mudWorking", eachValue("Turn2", 1)},
        {"mudWorking2", {{{"Turn", 5}}, {{"Turn", 7}}, {{"Turn", 27}, {"Turn2", 1}}}},
        {"mudWorking3", {{{"Turn", 29}, {"Turn2", 1}}}},
        {"tractorWorking",
         {{{"activityNumber", 0}},
          {{"activityNumber", 3}},
          {{"activityNumber", 3}, {"Turn", 1}},
          {{"activityNumber", 3}, {"Turn", 2}},
          {{"activityNumber", 4}, {"Turn", 6}},
          {{"activityNumber", 5}, {"Turn", 8}},
          {{"activityNumber", 5}, {"Turn", 9}},
          {{"activityNumber", 5}, {"Turn", 11}},
          {{"activityNumber", 5}, {"Turn", 13}},
          {{"activityNumber", 100}, {"Turn", 20}, {"Turn3", 1}},
          {{"activityNumber", 100}, {"Turn", 23}, {"Turn2", 1}},
          {{"activityNumber", 100}, {"Turn", 24}, {"Turn2", 1}},
          {{"activityNumber", 100}, {"Turn", 26}, {"Turn2", 1}}}},
    };
    const auto found = tasks.find(scene);
    // One empty set, not an empty list: a scene without a row here still gets a start, with no
    // keys stored.
    return found != tasks.end() ? found->second : std::vector<Keys>(1);
}

}  // namespace

// Gives, for example, mudWorking2_Turn_27_Turn2_1. It serves as a test name and a picture's file
// name, so it must be unique, and GoogleTest accepts only letters, digits and underscores in it.
std::string Start::name() const {
    std::string text = scene;
    for (const auto& [key, value] : keys) text += "_" + key + "_" + std::to_string(value);
    return text;
}

std::vector<Start> allStarts() {
    std::vector<Start> starts;
    const fs::path folder = buildFolder() / "content" / "scenes";
    for (const fs::path& file : filesUnder(folder, ".json")) {
        const std::string scene = nameUnder(folder, file);
        if (scene.starts_with("tests/")) continue;
        for (const Keys& keys : tasksOf(scene)) starts.push_back({scene, keys});
    }
    return starts;
}

std::vector<Start> levelStarts() {
    // A new scene counts as a level unless it is added here, and must then be finishable by
    // following the hand. Those listed still appear in allStarts.
    const std::set<std::string> others = {"main",
                                          "selection",
                                          "constructionSelection",
                                          "DriverSelection",
                                          "MainPage",
                                          "MainMenu",
                                          "LevelSelection",
                                          "Level0",
                                          "Level1",
                                          "Level2",
                                          "Level3",
                                          "Level4",
                                          "Level5",
                                          "OrvaneBramelScene"};
    std::vector<Start> starts = allStarts();
    // Compares the scene alone, so a listed scene goes with all its key sets.
    std::erase_if(starts, [&](const Start& start) { return others.contains(start.scene); });
    return starts;
}

}  // namespace tt

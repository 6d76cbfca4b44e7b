/*
 * Checks the links between scenes, one table row at a time. A row starts its scene with the stored
 * keys it arrives with, sets off the end of the task, and waits for another scene to load. Then
 * the stored keys and the name of that scene must match the row. Each row runs in its own TestGame
 * and states its keys in full, so rows do not depend on their order.
 */
#include <gtest/gtest.h>

#include "game/construction/manager.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"
#include "game/smalllevels/assembly/assembly_manager.h"
#include "game/smalllevels/field/animator_controller.h"
#include "game/smalllevels/field/levels_managers.h"
#include "game/smalllevels/petrol/petrol_manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

// The end of a station's task, without the play that leads up to it.
struct Ending {
    const char* scene;
    void (*reach)();
};

// The handler is a template argument rather than a captured value, so each instance is a plain
// function whose address fits Ending::reach. The scene must hold a Controller, since the result of
// first is used unchecked.
template <class Controller, void (Controller::*Handler)()>
void call() {
    ((*world().first<Controller>()).*Handler)();
}

// Sets the counter to 11 so that a single touch is enough to finish the planting.
void plantLastFlower() {
    LevelsManagers& field = *LevelsManagers::Instance;
    field.counter = 11;
    field.flowerTouch(world().tagged("tracks"), world().tagged("dustD"));
}

template <void (AnimatorController::*End)()>
constexpr Ending kDrive{"tractorWorking", call<AnimatorController, End>};
// Calls nothing: this scene has to move on by itself before the frame limit.
constexpr Ending kGrown{"tractorWorking", [] {}};
constexpr Ending kPlanted{"tractorWorking", plantLastFlower};
constexpr Ending kLoaded{"DumpTruck", call<Manager, &Manager::DirectLoad2>};
constexpr Ending kWatered{"DumpTruck2", call<Manager, &Manager::DirectLoad3>};
constexpr Ending kFirstDig{"mudWorking", call<Manager, &Manager::DirectLoad>};
constexpr Ending kSecondDig{"mudWorking2", call<Manager, &Manager::DirectLoad>};
constexpr Ending kFuelled{"PetrolFilling", call<petrolManager, &petrolManager::truckOUt>};
constexpr Ending kAssembled{"TruckAssembling", call<AssemblyManager, &AssemblyManager::ClickNext1>};
constexpr Ending kWashed{"WashingLevel", call<WashingManager, &WashingManager::NextWorking>};
// Goes through the Instance pointer, so it can run only once the scene is up. A lambda without
// captures still converts to the plain pointer that Ending holds.
constexpr Ending kPumpedUp{"WashingLevel", [] { RepairManager::Instance->startPump(); }};

using Ends = AnimatorController;
// These strings are built at start-up in the order they stand, so they must stay above kSteps,
// whose rows copy them.
const std::string kTurn = "Turn", kTurn3 = "Turn3", kActivity = "activityNumber", kTruck = "TruckNumber",
                  kPetrol = "PetrolNumber";
// Its presence can change what an ending writes. With Turn at 5, kWatered leaves Turn alone; with
// this key as well, it sets Turn to 27.
const Keys::value_type kApple{"Turn2", 1};
// kNowhere as a row's next scene means that no second scene may load; such a row runs until the
// frame limit.
constexpr const char *kField = "tractorWorking", *kGarage = "WashingLevel", *kAssembly = "TruckAssembling",
                     *kStation = "PetrolFilling", *kNowhere = "";

// Keys that arrive and are not among the writes must come through unchanged. A write that repeats
// the value a key arrived with need not be listed, since the comparison cannot tell it apart.
struct Step {
    Ending ending;
    Keys arrives;
    std::string next;
    Keys writes;  // and nothing else
};

// To read the first row: DumpTruck starts with Turn 20 and activityNumber 100, DirectLoad2 ends
// it, tractorWorking must load, and the store must then hold Turn 0 and activityNumber 3.
const Step kSteps[] = {
    {kLoaded, {{kTurn, 20}, {kActivity, 100}}, kField, {{kTurn, 0}, {kActivity, 3}}},
    {kLoaded, {kApple, {kTurn, 23}, {kActivity, 2}}, kField, {{kTurn, 24}}},
    {kLoaded, {kApple, {kTurn, 21}}, kField, {{kActivity, 3}}},

    {kFirstDig, {}, kField, {{kActivity, 100}, {kTurn, 20}, {kTurn3, 1}}},
    {kFirstDig, {{kTurn3, 2}, {kTruck, 2}}, kGarage, {{kTruck, 0}}},
    {kFirstDig, {kApple, {kTurn, 50}}, kAssembly, {{kTurn, 19}, {kTruck, 1}}},
    {kSecondDig, {{kTurn, 5}}, kField, {{kActivity, 4}, {kTurn, 6}}},
    {kSecondDig, {{kTurn, 6}}, kField, {{kActivity, 5}, {kTurn, 7}}},
    {kSecondDig, {{kTurn, 7}}, kField, {{kActivity, 5}, {kTurn, 8}}},
    {kSecondDig, {kApple, {kTurn, 27}}, kGarage, {{kTruck, 5}, {kTurn, 28}}},
    {kSecondDig, {{kTurn, 8}}, kNowhere, {}},

    {kWatered, {{kTurn, 5}}, "mudWorking2", {{kActivity, 4}}},
    {kWatered, {kApple, {kTurn, 5}}, "mudWorking2", {{kTurn, 27}, {kActivity, 4}}},

    {kDrive<&Ends::FirstEnd>, {}, kStation, {}},
    {kDrive<&Ends::FirstEnd>, {kApple, {kTurn, 100}}, kStation, {{kTurn, 50}}},
    {kDrive<&Ends::FirstEnd>, {{kActivity, 3}, {kTurn, 2}}, kGarage, {{kTruck, 1}}},
    {kDrive<&Ends::FirstEnd>, {kApple, {kActivity, 100}, {kTurn, 23}}, "DumpTruck", {}},
    {kDrive<&Ends::ThirdEnd>, {{kActivity, 3}, {kTruck, 2}}, kAssembly, {{kTruck, 0}}},
    {kDrive<&Ends::ThirdEnd2>, {{kActivity, 3}, {kTurn, 1}}, kField, {{kTurn, 2}}},
    {kDrive<&Ends::FourthEnd>, {{kActivity, 4}, {kTurn, 6}}, "mudWorking2", {{kTurn, 7}}},
    {kDrive<&Ends::FifththEnd>, {{kActivity, 5}, {kTurn, 9}}, kGarage, {{kTruck, 2}, {kTurn, 10}}},
    {kDrive<&Ends::FifththEnd>, {kApple, {kActivity, 3}, {kTurn, 26}}, "DumpTruck2", {{kTurn, 27}}},
    {kDrive<&Ends::FifththEnd2>, {{kActivity, 5}, {kTurn, 11}}, kGarage, {{kTruck, 3}, {kTurn, 12}}},
    {kDrive<&Ends::Act1>, {{kActivity, 100}, {kTurn, 20}, {kTurn3, 1}}, kGarage, {{kTurn3, 2}, {kTruck, 0}}},
    {kDrive<&Ends::Act1>, {{kActivity, 100}, {kTurn, 20}, {kTurn3, 2}}, kGarage, {{kTurn, 100}, {kTruck, 0}}},
    {kGrown, {{kActivity, 5}, {kTurn, 8}}, kAssembly, {{kTruck, 3}}},
    {kPlanted, {kApple, {kActivity, 3}, {kTurn, 24}}, kStation, {{kPetrol, 1}, {kTurn, 25}}},

    {kFuelled, {{kActivity, 1}}, "mudWorking", {}},
    {kFuelled, {{kActivity, 5}, {kPetrol, 1}}, kField, {{kTurn, 9}}},
    {kFuelled, {kApple, {kTurn, 50}}, "mudWorking", {}},
    {kFuelled, {kApple, {kTurn, 25}, {kPetrol, 1}}, kField, {{kTurn, 26}}},
    {kFuelled, {kApple, {kTurn, 3}}, kNowhere, {}},

    {kAssembled, {{kTruck, 2}}, kField, {}},
    {kAssembled, {{kActivity, 3}}, kField, {{kTurn, 1}}},
    {kAssembled, {{kActivity, 5}, {kTruck, 3}}, kStation, {{kPetrol, 1}}},
    {kAssembled, {kApple, {kTruck, 2}}, kField, {{kTurn, 100}}},
    {kAssembled, {kApple, {kTurn, 19}}, kField, {{kActivity, 100}, {kTurn3, 1}, {kTurn, 20}}},
    {kAssembled, {kApple, {kTurn, 21}}, kGarage, {{kTruck, 4}, {kTurn, 22}}},

    {kWashed, {{kTurn, 20}}, "DumpTruck", {}},
    {kWashed, {{kTurn, 2}, {kTruck, 1}}, "DumpTruck2", {{kActivity, 4}, {kTurn, 5}}},
    {kWashed, {{kTurn, 10}, {kTruck, 2}}, kField, {{kTurn, 11}}},
    {kWashed, {kApple, {kTurn, 20}}, kAssembly, {{kTurn, 21}, {kTruck, 4}}},
    {kWashed, {kApple, {kTurn, 22}, {kTruck, 4}}, kField, {{kTurn, 23}}},
    {kWashed, {kApple, {kTurn, 28}, {kTruck, 5}}, "mudWorking3", {{kTurn, 29}}},
    {kPumpedUp, {{kTurn, 12}, {kTruck, 3}}, kField, {{kTurn, 13}}},
};

TEST(Story, everyStepWritesItsKeysAndLoadsItsScene) {
    // Compared with the game's own frame count, so the five seconds of waiting before the ending
    // are part of these twenty.
    constexpr int kLongestStep = 20 * kFramesPerSecond;
    for (const Step& step : kSteps) {
        // Several rows share an ending and differ only in their keys, so a failure has to name
        // both.
        SCOPED_TRACE(step.ending.scene + (" with " + testing::PrintToString(step.arrives)));
        TestGame game(step.ending.scene, step.arrives);
        // Gives the scene time to get going before its ending is forced.
        game.wait(5);
        step.ending.reach();
        while (game.loadedScenes().size() == 1 && game.frame() < kLongestStep) game.step();

        // Starts from the writes because insert leaves a key that is already there alone. In the
        // first row Turn stays at the written 0, and the arriving 20 is ignored.
        Keys expected = step.writes;
        expected.insert(step.arrives.begin(), step.arrives.end());
        Keys stored = preferences().intKeys();
        stored.erase("CurrentCar");  // the garage's own note
        EXPECT_EQ(stored, expected);
        // Entry 0 is the scene the test started itself, so entry 1 is the first one the game moved
        // on to. If the loop ran out of frames there is no entry 1, and kNowhere stands in for it.
        EXPECT_EQ(game.loadedScenes().size() > 1 ? game.loadedScenes()[1] : kNowhere, step.next);
    }
}

}  // namespace
}  // namespace tt

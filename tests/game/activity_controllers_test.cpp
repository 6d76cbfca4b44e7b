/*
 * Calls the handlers of the activity controllers and pins where the controllers agree and where
 * they differ. A Bench opens one shared test scene, shows a single controller in it and calls
 * handlers by name, and a table gives the value to be observed under each of the three. The later
 * tests open the Plaza and Bridge scenes and call their controllers directly, with more events
 * than an activity counts or with two triggers for one night. Many effects come with a delay, so
 * the waits between calls are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "game/activities/activity_manager.h"
#include "game/activities/bridge_activity.h"
#include "game/activities/plaza_manager.h"
#include "game/common/pulse_hint.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"
#include "support/test_game.h"

namespace tt {
namespace {

// The order matters: the expected values below are matched by index, and the first controller is
// the one that completes activities.
constexpr std::array kControllers{"WorkingLevelManager", "ActivityManager", "BridgeActivity"};

using Set = ActivitySet;

// One controller at work on props that suit any handler.
struct Bench : TestGame {
    // The scene holds all three controllers, and only the named one is shown here. It is then
    // reached as an ActivitySet, so the same handler names work for each.
    explicit Bench(const char* controller) : TestGame("tests/controllers") {
        (*this)[controller].show();
        set = get<Set>(controller);
        wait(1.1f);  // the bridge's first truck drives in
    }

    // Calls a handler so many times, with a wait after each.
    Bench& call(const char* handler, int times = 1, float pause = 0) {
        for (int i = 0; i < times; ++i) {
            // Looks the handler up by name and offers the same two props on each call.
            handlerOf(*set, handler).call({set->Car1, set->Car2});
            wait(pause);
        }
        // Returns the bench itself, so that a table row can chain several calls and end in one
        // observation.
        return *this;
    }
    // Adds the plaza's controller to the scene. Without it the second and third controllers do not
    // count a lift, as a row of the table pins.
    Bench& withPlazaManager() {
        (*this)["/PlazaManager"].show();
        step(2);
        return *this;
    }

    // Only sets the activity; readyFor below also runs ReadyforActivity, which may change more.
    Bench& doing(job::Job activity) {
        set->CurrentAcitvity = activity;
        return *this;
    }
    // Disables the truck's collider first, so that finding it enabled later proves that a handler
    // did it.
    Bench& closeTruck() {
        set->car->get<BoxCollider>().disable();
        return *this;
    }
    Bench& readyFor(job::Job activity) {
        set->CurrentAcitvity = activity;
        set->ReadyforActivity();
        return *this;
    }

    bool completed() { return shows("/LevelUp"); }
    bool truckIsOpen() const { return set->car->get<BoxCollider>().isEnabled(); }
    bool leadsTo(const std::string& scene) {
        // A handler only asks for the scene, so two steps pass before the newest loaded one is
        // compared.
        step(2);
        return loadedScenes().back() == scene;
    }
    bool shows(const char* path) { return (*this)[path].isShown(); }
    bool pulses(const char* path) { return get<HeartBeatAnimationEffect>(path).isEnabled(); }
    // The source is a pointer to a member of the sound bank, applied here to its one instance.
    bool plays(sounds::Source source) { return ((*sounds::Instance).*source)->isPlaying(); }
    // Rounded because the table compares whole numbers: a place of 2.9 reads as 3.
    int truckX() const { return static_cast<int>(std::round(set->car->localPosition().x)); }
    // Keeps one decimal as a whole number, so a height of 1.5 reads as 15 and one of 0.3 as 3.
    int truckYInTenths() const { return static_cast<int>(std::round(10 * set->car->localPosition().y)); }

    Ref<Set> set;
};

// One row of the table: an observation and its result under each controller, with yes and no as 1
// and 0. For example, {2, 3, 3} for where bricks are tipped puts the truck near x = 2 under the
// first controller and near x = 3 under the others.
struct Difference {
    const char* what;
    std::array<int, 3> expected;  // the back lifter's, the plaza's, the bridge's
    // A plain function pointer, so an observation can capture nothing and has to do all its work
    // through the bench.
    int (*observe)(Bench&);
};

// Takes any number of arguments because some rows hold commas outside brackets. There the comma
// operator runs the preparations from left to right and only the last value is returned, as in the
// row that sets counter to 4 before the push.
#define SEEN(...) [](Bench& bench) -> int { return __VA_ARGS__; }

// clang-format off
const Difference kDifferences[] = {
    // The frame
    {"activities hidden on start", {1, 0, 0}, SEEN(!bench.shows("Activities/5"))},
    {"the truck's place on start", {0, 0, 9}, SEEN(bench.truckX())},
    {"the camera follows", {1, 0, 0}, SEEN(bench.call("moveForward", 1, 1)["Main Camera"].position().x > 0)},
    {"arrows pulse on after a drive", {0, 0, 1}, SEEN(bench.call("moveBackward").pulses("RightButton"))},
    {"arrows stay during work", {0, 0, 1}, SEEN(bench.call("StarAnim").shows("LeftButton"))},
    {"driving opens the roller's collider", {1, 0, 0},
     SEEN(bench.doing(job::kRolling).closeTruck().call("moveForward").truckIsOpen())},
    {"stopping closes it", {0, 1, 1},
     SEEN(bench.doing(job::kRolling).call("moveForward").call("zeroVelocity").truckIsOpen())},
    {"driving turns the pouring truck's drum", {1, 0, 0},
     SEEN(bench.doing(job::kPumping).call("moveForward").set->car->child(6)->get<RotateHelper>().isEnabled())},
    {"Home leads to the building menu", {0, 0, 1}, SEEN(bench.call("Home").leadsTo("constructionSelection"))},

    // Small habits
    {"Drop2 leaves the engine on", {1, 0, 1}, SEEN(bench.call("moveForward").call("Drop2").plays(&sounds::RaceSound))},
    {"so does PickTree", {1, 0, 1}, SEEN(bench.call("moveForward").call("PickTree").plays(&sounds::RaceSound))},
    {"so does smallMudTouch", {1, 0, 1}, SEEN(bench.call("moveForward").call("smallMudTouch").plays(&sounds::RaceSound))},
    {"so does Drop4", {1, 0, 1}, SEEN(bench.call("moveForward").call("Drop4").plays(&sounds::RaceSound))},
    {"so does the mixer's filling", {1, 0, 1},
     SEEN(bench.call("moveForward").readyFor(job::kMixing).plays(&sounds::RaceSound))},
    {"a hit sounds", {1, 0, 0}, SEEN(bench.call("HouseHit").plays(&sounds::HouseHitSound))},
    {"the first brick chimes", {1, 0, 1}, SEEN(bench.call("Anim17Complete").plays(&sounds::CompletionSound))},
    {"the last brick chimes", {1, 1, 1}, SEEN(bench.call("Anim17Complete", 7).plays(&sounds::CompletionSound))},
    {"binned litter pulses on", {0, 1, 1}, SEEN(bench.call("BinItemTouch").pulses("Car1"))},
    {"binned litter counts", {1, 0, 0}, SEEN(bench.call("BinItemTouch", 1, 0.6f).set->counter)},
    {"a scoop counts", {1, 0, 0}, SEEN(bench.call("Anim16Complete").set->counter)},
    {"concrete drops counted", {2, 4, 4}, SEEN(bench.call("smallMudTouch", 6, 4.1f).set->counter)},
    {"a push after the fourth completes", {1, 0, 0},
     SEEN(bench.set->counter = 4, bench.call("PoolCollider").completed())},
    {"bricks offer their button", {1, 0, 0},
     SEEN(bench["DropButtons/15"].hide(), bench.call("BrickCollider").shows("DropButtons/15"))},
    {"the height beside a hole", {15, 3, 3}, SEEN(bench.call("HoleCollider", 1, 1.1f).truckYInTenths())},
    {"where bricks are tipped", {2, 3, 3}, SEEN(bench.call("Drop4", 1, 1.1f).truckX())},
    {"tipping ends with a chime", {0, 1, 0}, SEEN(bench.call("Drop4", 1, 5.3f).plays(&sounds::CompletionSound))},
    {"a pour sounds", {0, 1, 1},
     SEEN(bench["spare/2"].setLocalScale(Vec3(0)), bench.call("CemenetOn").plays(&sounds::LiquadeSund))},

    {"an attached thing is used up", {1, 1, 1}, SEEN(!bench.call("Attach", 1, 0.5f).set->Car1)},
    {"dropped loads are cleared away", {1, 1, 1}, SEEN(!bench.call("MountainTouch2").shows("smallMud2/2"))},

    // Lifting
    {"lifts without a plaza controller", {1, 0, 0}, SEEN(bench.call("PickCar", 1, 6).set->counter)},
    {"rubble left after two lifts", {6, 4, 4}, SEEN(bench.withPlazaManager().call("PickCar", 2, 6)["rubble"].childCount())},
    {"rubble left after hammering", {6, 5, 5}, SEEN(bench.withPlazaManager().call("PickCar", 11, 0.5f)["rubble"].childCount())},
    {"a lift ends with a chime", {0, 1, 0},
     SEEN(bench.withPlazaManager().call("PickCar", 1, 4.95f), sounds::stop(&sounds::CompletionSound), bench.wait(1),
          bench.plays(&sounds::CompletionSound))},
};
// clang-format on

TEST(ActivityControllers, DifferOnlyWhereTheyShould) {
    for (const Difference& difference : kDifferences) {
        for (std::size_t i = 0; i < kControllers.size(); ++i) {
            // A new scene for each row and controller, since handlers leave counters, sounds and
            // moved trucks behind.
            Bench bench(kControllers[i]);
            EXPECT_EQ(difference.observe(bench), difference.expected[i])
                << kControllers[i] << ": " << difference.what;
        }
    }
}

// Each row holds enough calls to finish one activity. The first controller must then show the
// level-up, and the other two must not, though they got the same calls.
TEST(ActivityControllers, OnlyTheBackLifterCompletesAnActivity) {
    const struct {
        const char* handler;
        int times;
        // Long enough for the handler's effect to finish where a call during it would be lost:
        // PickCar is pressed twice, 6 seconds apart.
        float pause;
    } activities[] = {
        {"Anim2Complete", 8, 1.1f},    {"smallMudTouch", 3, 4.1f}, {"SmoothRoad", 500, 0},
        {"PickTree", 3, 8.5f},         {"BinItemTouch", 5, 0},     {"ForkCollider", 3, 7},
        {"AnimationComplete13", 4, 0}, {"HouseHit", 12, 2.1f},     {"Anim16Complete", 3, 0},
        {"Anim17Complete", 7, 0},      {"SmoothRoad19", 500, 0},   {"PickCar", 2, 6},
        {"Drop4", 3, 10.5f},
    };
    for (const auto& [handler, times, pause] : activities) {
        for (const char* controller : kControllers) {
            Bench bench(controller);
            // Rows without a pause, such as the five BinItemTouch calls, have only this time for a
            // delayed completion to show.
            bench.call(handler, times, pause).wait(0.6f);
            // Compares pointers, not letters, which works because both come from the same array.
            EXPECT_EQ(bench.completed(), controller == kControllers[0]) << controller << ": " << handler;
        }
    }
}

TEST(Plaza, EventsBeyondTheCountAreRefused) {
    TestGame game("Plaza");
    game.step(2);
    PlazaManager& plaza = *PlazaManager::Instance;
    ActivityManager& machines = *ActivityManager::Instance;

    plaza.BrokerTruckCollider(plaza.car, game["Parking"]);
    for (int hit = 0; hit < 15; ++hit) plaza.HouseHit();
    // A hundred presses half a second apart make 50 seconds, with many of them falling into a lift
    // that is still going on. The pile must end empty, and presses on an empty pile must do no
    // harm.
    for (int press = 0; press < 100; ++press) {
        game.wait(0.5f);
        machines.PickCar();
    }
    EXPECT_EQ(game["Rubble"].childCount(), 0);
    for (int dig = 0; dig < 7; ++dig) machines.AnimationComplete10();
    for (int hole = 0; hole < 6; ++hole) machines.AnimationComplete8();
    game.wait(1);
    // The surplus digs and holes must leave the machines at the brick truck and not carry them
    // past it.
    EXPECT_EQ(machines.car, Ref<Object>(game["BrickTruck"]));

    // The first brick must light the first place in the wall. Had the earlier surplus moved the
    // brick count on, a later place would be lit instead.
    plaza.BrickCollider(game["Pile0/Bricks/#0"]);
    EXPECT_TRUE(game["Wall/#0"].isShown()) << "extra hits must not count as bricks";
}

TEST(Plaza, AFullRoofBringsOneNight) {
    TestGame game("Plaza");
    game.step(2);
    // Starts with the cement at full size, so that one short pour is enough to finish the roof.
    game["CementLayer"].setLocalScale(Vec3(1));
    ActivityManager::Instance->CemenetOn();
    ActivityManager::Instance->CemenetOff();
    game.wait(14);
    EXPECT_TRUE(PlazaManager::Instance->second);
    EXPECT_FALSE(game["Door"].get<ScaleHelper2>().isEnabled())
        << "a second night would skip the second floor";
}

TEST(Bridge, EventsBeyondTheCountAreRefused) {
    TestGame game("Bridge");
    game.step(2);
    BridgeActivity& bridge = *BridgeActivity::Instance;
    // Each rod takes two events, and seven rods are sent where five are wanted.
    for (int rod = 0; rod < 7; ++rod) {
        bridge.AnimationComplete12A();
        bridge.AnimationComplete12();
    }
    const auto& rods = game["Dam"].children();
    EXPECT_EQ(std::count_if(rods.begin(), rods.end(), [](Ref<Object> rod) { return rod->isShown(); }), 5);
    // The first blow breaks the stone; the other two must not count towards the work of the
    // breaker that follows.
    for (int blow = 0; blow < 3; ++blow) bridge.AnimationComplete8();
    EXPECT_EQ(bridge.car, Ref<Object>(game["Breaker"])) << "one blow breaks the big stone";
    for (int chip = 0; chip < 6; ++chip) {
        bridge.AnimationComplete();
        // Gives each chip time to finish before the next one.
        game.wait(1.1f);
    }
    EXPECT_EQ(bridge.car, Ref<Object>(game["Digger"]));
    for (int dig = 0; dig < 5; ++dig) bridge.AnimationComplete10();
    // Digs that come after the pit is finished must not start a new count.
    EXPECT_EQ(bridge.counter3, 0) << "digs after the pit is done";
    EXPECT_TRUE(game["Filling"].isShown());
}

// The plaza's controller is gone with its scene, and the bridge has none of its own.
TEST(Bridge, TheRubbleAndTheBrickTruckWaitForAPlaza) {
    TestGame game("Plaza");
    game.step(2);
    PlazaManager::Instance->LoadBridgeLevel();
    game.step(2);
    BridgeActivity& bridge = *BridgeActivity::Instance;
    // Kept to show that neither the presses nor the wait below brings on another truck.
    const Ref<Object> truck = bridge.car;
    for (int press = 0; press < 3; ++press) bridge.PickCar();
    bridge.start(bridge.w8());
    // Longer than the 6 seconds in which a lift is counted elsewhere in these tests, so a lift
    // that had begun would show in the counter.
    game.wait(7);
    EXPECT_EQ(bridge.counter, 0);
    EXPECT_EQ(bridge.car, truck);
}

TEST(Bridge, TheSmoothRoadAndTheButtonBringOneNightfall) {
    TestGame game("Bridge");
    game.step(2);
    BridgeActivity& bridge = *BridgeActivity::Instance;
    // The 500 calls finish the road, which brings on the first nightfall; the button then asks for
    // another while it is under way.
    for (int step = 0; step < 500; ++step) bridge.SmoothRoad({}, {});
    game.wait(1);
    bridge.AllDonefunctio();

    std::string nights;
    // Moves the samples to the middle of each second, away from the moments when the layer
    // switches.
    game.wait(0.5f);
    for (int second = 1; second <= 10; ++second, game.wait(1))
        nights += game["NightLayer"].isShown() ? 'N' : '.';
    // One letter for each second: the layer shows in the 2nd, 4th, 6th and 8th and then stays
    // away. A second nightfall running beside the first would upset this rhythm.
    EXPECT_EQ(nights, ".N.N.N.N..");
    EXPECT_TRUE(game["DecoGrid"].isShown());
}

}  // namespace
}  // namespace tt

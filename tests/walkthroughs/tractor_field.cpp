/*
 * Plays whichever task the "tractorWorking" scene has set up, for the stories and for the tests
 * below. workTheField tells the task by the objects shown, not by the keys, plays it with one of
 * the helpers and returns when the scene has been replaced. The tests start the scene once for
 * each row of a table, with the keys a story would bring, and compare the scene and keys it leads
 * on to.
 */
#include "walkthroughs/tractor_field.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"

namespace tt {
namespace {

constexpr int kLoads = 4, kCobs = 3, kHoles = 12;
// The limit for finishing a field with the paddle held down, used in drive.
constexpr float kDriveSeconds = 60;

void loadHopper(Player& player, const std::string& items, const Place& hopper) {
    player.wait(1.5f);
    player.shot("waiting to be loaded");
    // The items are numbered from 0, so four loads are "item0" to "item3", dragged in that order.
    for (int i = 0; i < kLoads; ++i) {
        player.drag(items + "/item" + std::to_string(i), hopper);
        player.wait(0.9f);
        if (i == 1) player.shot("pouring");
    }
}

// Short taps and a hold come first, to try uneven driving. The last press is kept until the scene
// has gone, and so covers the rest of the field and the way out.
void drive(Player& player, const Condition& left) {
    for (int tap = 0; tap < 5; ++tap) player.tap("Paddle");
    player.hold("Paddle", 6);
    const float driven = player.get<Slider>("statusSlider").value();
    player.wait(1);
    // The two readings are a second apart with the paddle released, and must be exactly equal.
    EXPECT_EQ(player.get<Slider>("statusSlider").value(), driven) << "a pause keeps the progress";
    player.press("Paddle");
    player.wait(10);
    player.shot("at work");
    player.waitUntil(shown("ScreenEffect"), kDriveSeconds);
    player.wait(0.5f);
    player.shot("field done");
    player.waitUntil(left);
    player.release();
}

void crushCorn(Player& player) {
    loadHopper(player, "baskets", "hopper");
    for (int cob = 0; cob < kCobs; ++cob) {
        // Looked at before each of the three cobs, so the boxes must stay out of reach until all
        // are crushed.
        EXPECT_FALSE(player.canPress("boxx"));
        for (int tap = 0; tap < 4; ++tap) player.tap("cornn");
        player.hold("cornn", 2);
        player.press("cornn");
        // After four taps and a 2 second hold, a cob has at most 2.5 + 3.5 = 6 more seconds to be
        // finished.
        player.wait(2.5f);
        if (cob == 1) player.shot("crushing");
        player.waitUntil(gone("statusSlider"), 3.5f);  // the release lost nothing
        player.release();
        player.wait(1);
    }
    for (int box = 0; box < kLoads; ++box) {
        if (box == 2) player.shot("boxes");
        player.drag("boxx", "loadPlace");
    }
    player.wait(0.6f);
    player.shot("ready for market");
}

void plantFlowers(Player& player) {
    const auto spot = [](int number) { return "spot" + std::to_string(number); };
    player.wait(2);
    player.shot("twelve flags");
    // The tool stays held while it moves over all twelve spots, and is let go after the last.
    player.press("ramba");
    for (int i = 0; i < kHoles; ++i) {
        player.moveTo(spot(i), 0.2f);
        player.wait(1.5f);
        if (i == 6) player.shot("digging");
    }
    player.release();
    for (int i = 0; i < kHoles; ++i) {
        player.waitUntil(pressable("seedlings/#0"));
        player.wait(1);
        // A flower takes root in the first open hole on its way, which need not be the one aimed at.
        int open = kHoles - 1;
        while (!player.get<BoxCollider>(spot(open)).isEnabled()) --open;
        // The search runs down from spot 11: if 11 and 10 no longer have their colliders enabled,
        // it stops at 9. It relies on one spot still being open, which holds as long as each
        // flower fills just one.
        player.drag("seedlings/#0", spot(open));
        if (i == 6) player.shot("planting");
    }
    player.wait(1.2f);
    player.shot("in bloom");
}

}  // namespace

void workTheField(Player& player) {
    // The scene's own Manager tells when it has gone. Its name would not do, as the next station
    // can be "tractorWorking" again. The cast is only there to make the reference; nothing is
    // changed through it.
    const Ref<Object> visit = const_cast<Object&>(player.object("Manager"));
    const Condition left([&] { return !visit; }, "the next scene is there");
    player.wait(0.1f);

    if (player.isShown("spots")) {
        plantFlowers(player);
    } else if (player.isShown("baskets")) {
        crushCorn(player);
    } else if (player.isShown("stalks")) {
        // Growing needs no input, so there is only a picture to take before the scene moves on.
        player.wait(5);
        player.shot("growing");
    } else {
        // Sacks have to be loaded before the drive. Tasks without them start driving at once.
        if (player.isShown("sacks")) loadHopper(player, "sacks", "Seeder/frame/cargo");
        drive(player, left);
    }
    player.waitUntil(left);
}

namespace {

// Each task as a story brings it, and the station that it leads on to.
struct Visit {
    std::string name;
    Keys arrives;
    std::string next;
    Keys leaves;  // and the rest as they came
};

// The key that sets the orchard's visits apart; the apple story brings the same value from its
// first station.
const Keys::value_type kApple{"Turn2", 1};

// Empty keys at the end of a row mean that nothing may change: "crushing" must reach "DumpTruck3"
// with the keys it came with. "sowing" changes TruckNumber from 2 to 0 and keeps activityNumber 3.
const Visit kVisits[] = {
    {"ploughing", {{"activityNumber", 0}, {"TruckNumber", 2}}, "PetrolFilling", {{"Turn", 0}}},
    {"orchard_ploughing",
     {kApple, {"activityNumber", 0}, {"Turn", 100}, {"TruckNumber", 2}},
     "PetrolFilling",
     {{"Turn", 50}}},
    {"hauling",
     {{"activityNumber", 100}, {"Turn", 20}, {"Turn3", 1}, {"TruckNumber", 2}},
     "WashingLevel",
     {{"Turn3", 2}, {"TruckNumber", 0}}},
    {"orchard_hauling",
     {kApple, {"activityNumber", 100}, {"Turn", 20}, {"Turn3", 1}, {"TruckNumber", 1}},
     "WashingLevel",
     {{"Turn3", 2}, {"TruckNumber", 0}}},
    {"sowing", {{"activityNumber", 3}, {"TruckNumber", 2}}, "TruckAssembling", {{"TruckNumber", 0}}},
    {"spreading", {{"activityNumber", 3}, {"Turn", 1}}, "tractorWorking", {{"Turn", 2}}},
    {"mowing", {{"activityNumber", 3}, {"Turn", 2}}, "WashingLevel", {{"TruckNumber", 1}}},
    {"watering", {{"activityNumber", 4}, {"Turn", 6}, {"TruckNumber", 1}}, "mudWorking2", {{"Turn", 7}}},
    {"growing", {{"activityNumber", 5}, {"Turn", 8}}, "TruckAssembling", {{"TruckNumber", 3}}},
    {"spraying",
     {{"activityNumber", 5}, {"Turn", 9}, {"TruckNumber", 3}, {"PetrolNumber", 1}},
     "WashingLevel",
     {{"Turn", 10}, {"TruckNumber", 2}}},
    {"harvesting",
     {{"activityNumber", 5}, {"Turn", 11}, {"TruckNumber", 2}},
     "WashingLevel",
     {{"Turn", 12}, {"TruckNumber", 3}}},
    {"crushing", {{"activityNumber", 5}, {"Turn", 13}, {"TruckNumber", 3}}, "DumpTruck3", {}},
    {"orchard_mowing", {kApple, {"activityNumber", 100}, {"Turn", 23}, {"TruckNumber", 4}}, "DumpTruck", {}},
    {"flowers",
     {kApple, {"activityNumber", 3}, {"Turn", 24}},
     "PetrolFilling",
     {{"Turn", 25}, {"PetrolNumber", 1}}},
    {"orchard_spraying",
     {kApple, {"activityNumber", 3}, {"Turn", 26}, {"PetrolNumber", 1}},
     "DumpTruck2",
     {{"Turn", 27}}},
};

// GoogleTest finds this by its name and prints the visit's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

struct TractorField : testing::TestWithParam<Visit> {};

TEST_P(TractorField, LeadsOn) {
    const Visit& visit = GetParam();
    Player player("field_" + visit.name);
    // Starting with the keys in place stands in for all the stations before this one, so each row
    // can run alone.
    player.start("tractorWorking", visit.arrives);
    workTheField(player);

    // The keys are compared only if the scene is right, since they would mean little in another.
    ASSERT_EQ(player.scene(), visit.next);
    expectLedOn(player, visit.arrives, visit.leaves);
}

// The visit's name becomes part of the test's name, as in
// "Walkthrough/TractorField.LeadsOn/sowing". It must therefore be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Walkthrough, TractorField, testing::ValuesIn(kVisits),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tt

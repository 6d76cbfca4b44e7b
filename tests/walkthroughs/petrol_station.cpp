/*
 * Plays the petrol station and checks that each story leaves it for the right scene with the right
 * keys. fillUp is the whole visit: it carries the nozzle to the truck, holds the button until the
 * tank is full and waits for the scene to change. The table test runs it once for each story, and
 * petrol_fumbles makes the same visit with taps, a wrong drop and a pause.
 */
#include "walkthroughs/petrol_station.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"

namespace tt {

void fillUp(Player& player) {
    player.wait(2.2f);
    // The nozzle is carried in one press. It is let go only once the button has appeared, which
    // happens while it is held over the block.
    player.press("@itemBag");
    player.moveTo({700, 250});
    player.shot("nozzle in hand");
    player.moveTo("@block");
    player.waitUntil(shown("PetButton"));
    player.release();

    // The first hold ends part of the way for the picture; the second goes on from there until the
    // button vanishes.
    player.hold("PetButton", 8);
    player.shot("half full");
    player.holdUntil("PetButton", gone("PetButton"));
    player.wait(0.7f);
    player.shot("driving off");
    // Any other scene will do, because the next one depends on the story. The caller checks its
    // name.
    player.waitUntil([&] { return player.scene() != "PetrolFilling"; });
}

namespace {

// The station fills the tractor or the harvester, and sends each on its way along its story.
struct Visit {
    std::string name;
    Keys arrives;
    const char* truck;
    std::string next;
    Keys leaves;  // and the rest as they came
};

// An empty `leaves` means that all keys must stay as they came. The harvesters move their story on
// by one step, from Turn 8 to 9 and from 25 to 26.
const Visit kVisits[] = {
    {"corn_tractor", {{"activityNumber", 1}, {"PetrolNumber", 0}}, "/tractor", "mudWorking", {}},
    {"corn_harvester",
     {{"activityNumber", 5}, {"Turn", 8}, {"TruckNumber", 3}, {"PetrolNumber", 1}},
     "/harvester",
     "tractorWorking",
     {{"Turn", 9}}},
    {"apple_tractor",
     {{"Turn2", 1}, {"activityNumber", 0}, {"Turn", 50}, {"TruckNumber", 2}},
     "/tractor",
     "mudWorking",
     {}},
    {"apple_harvester",
     {{"Turn2", 1}, {"activityNumber", 3}, {"Turn", 25}, {"PetrolNumber", 1}},
     "/harvester",
     "tractorWorking",
     {{"Turn", 26}}},
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

struct PetrolStation : testing::TestWithParam<Visit> {};

TEST_P(PetrolStation, LeadsOn) {
    const Visit& visit = GetParam();
    Player player("petrol_" + visit.name);
    player.start("PetrolFilling", visit.arrives);
    player.wait(0.1f);
    EXPECT_TRUE(player.isShown(visit.truck));
    // The check above finds the right truck; the sum of both counts shows that the other one is
    // absent.
    EXPECT_EQ(player.count("/tractor") + player.count("/harvester"), 1) << "one truck a visit";
    fillUp(player);

    // Stops here on a wrong scene, since its keys would say nothing about this story.
    ASSERT_EQ(player.scene(), visit.next);
    expectLedOn(player, visit.arrives, visit.leaves);
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, PetrolStation, testing::ValuesIn(kVisits),
                         [](const auto& info) { return info.param.name; });

TEST(Walkthrough, petrol_fumbles) {
    Player player("petrol_fumbles");
    player.start("PetrolFilling", {{"activityNumber", 1}});
    player.wait(2.2f);

    // The resting place is noted before any fumbling. Neither the six taps nor the drop beside the
    // truck may shift it, so the comparison is exact.
    const Vec3 holster = player.object("@itemBag").position();
    for (int tap = 0; tap < 6; ++tap) player.tap("@itemBag");
    player.drag("@itemBag", {1000, 150});
    player.wait(1);
    EXPECT_EQ(player.object("@itemBag").position(), holster) << "a wrong drop glides back";
    EXPECT_FALSE(player.isShown("PetButton"));

    player.drag("@itemBag", "@block");
    player.waitUntil(pressable("PetButton"));
    // Eight short taps must not upset the filling: the hold after them has to bring the slider
    // above 0.2, and a pause of 1.5 seconds must not change it.
    for (int tap = 0; tap < 8; ++tap) player.tap("PetButton");
    player.hold("PetButton", 4);
    const float filled = player.get<Slider>("StatusSlider").value();
    player.wait(1.5f);
    EXPECT_GT(filled, 0.2f);
    EXPECT_EQ(player.get<Slider>("StatusSlider").value(), filled) << "a pause keeps the fuel";
    player.shot("a pause");
    player.holdUntil("PetButton", gone("PetButton"));
    player.waitForScene("mudWorking");
}

}  // namespace
}  // namespace tt

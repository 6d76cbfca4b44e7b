/*
 * Checks the vehicles themselves as a row of exhibits in one scene: their reach, their running
 * gear and their child order. An exhibit is shown, tested and hidden again before the next, so
 * that pictures and lookups concern one vehicle at a time. The first test also saves a picture of
 * each vehicle to the build folder, for people to look at.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/common/car_controller.h"
#include "support/test_game.h"

namespace tt {
namespace {

// Rounding may shift a colour by a shade; a part out of place or order shifts it far more.
long countDifferences(const Pixels& one, const Pixels& other) {
    // Compares channel by channel, so one wrong pixel can count up to four times. A difference of
    // 16 passes and 17 counts. Only the first picture's end is tested, so the second must be at
    // least as large.
    return std::inner_product(one.rgba.begin(), one.rgba.end(), other.rgba.begin(), 0L, std::plus<>(),
                              [](int a, int b) { return std::abs(a - b) > 16; });
}

TEST(Gallery, everyVehicleReachesWhereTheKitSaysItWill) {
    TestGame game("tests/fleet");
    // Without this count an empty or shortened scene would pass, since the loop would simply have
    // less to check.
    ASSERT_EQ(game["exhibits"].childCount(), 18);

    for (const auto& exhibit : game["exhibits"].children()) {
        exhibit->show();
        // Time for the arm to finish moving before the picture is taken and the two points are
        // compared.
        game.wait(1.2f);
        game.savePicture(buildFolder() / "gallery" / (exhibit->name() + ".png"));
        EXPECT_LT(glm::distance(game["reached"].position(), game["promised"].position()), 0.01f)
            << exhibit->name();
        exhibit->hide();
    }
}

TEST(Fleet, everyVehicleDrivesOnItsTyresOrItsTrack) {
    TestGame game("tests/fleet");
    for (const auto& exhibit : game["exhibits"].children()) {
        SCOPED_TRACE(exhibit->name());
        exhibit->show();
        auto& mover = game.get<CarController>("resting");
        mover.Forward();
        game.step(10);

        // A vehicle without a chain needs at least two tyres. One with a chain may have none, and
        // the loop below then has nothing to check.
        EXPECT_TRUE(mover.Chain || mover.TyresParent->childCount() >= 2);
        for (const auto& tyre : mover.TyresParent->children()) EXPECT_NE(tyre->localRotation().z, 0);
        exhibit->hide();
    }
}

TEST(Fleet, rearrangingChildrenLeavesThePictureAsItWas) {
    TestGame game("tests/fleet");
    // Hides the vehicle again, so that the second picture doesn't contain the first vehicle as
    // well.
    const auto pictureOf = [&](const char* vehicle) {
        game[vehicle].show();
        Pixels picture = game.pixels();
        game[vehicle].hide();
        return picture;
    };

    EXPECT_EQ(countDifferences(pictureOf("plain"), pictureOf("rearranged")), 0);
    // A picture can't reveal the order of parts that don't overlap, so the order is checked as
    // well, by child index counted from zero.
    EXPECT_EQ(game["rearranged/#1"].name(), "marker");
    EXPECT_EQ(game["rearranged/#2/#0/#0"].name(), "track2");
    EXPECT_EQ(game["rearranged/#3/#0"].name(), "first");
    EXPECT_EQ(game["rearranged/Arm/#1"].name(), "arm");
}

}  // namespace
}  // namespace tt

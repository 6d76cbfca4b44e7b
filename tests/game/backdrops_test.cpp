/*
 * Looks for holes in the backdrops along a whole drive and checks how their layers move with the
 * camera. The first test shows one exhibit at a time, saves a picture of it and counts the pixels
 * where the clear colour shows through. The second moves the camera and compares the places of
 * single layers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "support/test_game.h"

namespace tt {
namespace {

constexpr float kDrive = 120;  // how far the scene's backdrops are laid out

// The scene's camera clears the stage to magenta, which no backdrop uses.
long countGaps(const Pixels& picture) {
    long gaps = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const int red = picture.rgba[i], green = picture.rgba[i + 1], blue = picture.rgba[i + 2];
        // Magenta is strong in red and blue and weak in green: pure magenta gives 255, while grey
        // and white give 0.
        if (std::min(red, blue) - green > 60) ++gaps;
    }
    return gaps;
}

TEST(Gallery, backdropsFillTheStageAllAlongADrive) {
    TestGame game("tests/backdrops");
    const auto lookFrom = [&](Vec2 place) {
        mainCamera().object().setPosition({place, 0});
        game.step();
    };

    for (const auto& exhibit : game["exhibits"].children()) {
        exhibit->show();
        const Object& backdrop = *exhibit->child(0);
        // The view grows with the backdrop's scale, so that scaled and unscaled exhibits are
        // framed alike.
        mainCamera().size = View().size * backdrop.localScale().y;
        game["Truck"].setPosition({-2.6f, backdrop.position().y, 0});

        lookFrom({0, 0});
        game.savePicture(buildFolder() / "gallery" / ("backdrop-" + exhibit->name() + ".png"));
        // Left of the start, at an uneven place in between, and at the far end, with the camera
        // also moved up and down.
        for (const Vec2 place : {Vec2(-10, 4), Vec2(47.3f, 0.37f), Vec2(kDrive, -4)}) {
            lookFrom(place);
            EXPECT_EQ(countGaps(game.pixels()), 0) << exhibit->name() << " at x = " << place.x;
        }
        exhibit->hide();
    }
}

TEST(Parallax, farLayersLagAndCloudsNeverBlowAway) {
    TestGame game("tests/backdrops");
    game["exhibits/river-roadless"].show();  // a scaled one
    const Object& sun = game["river-roadless/Backdrop/sun"];
    const Object& bank = game["river-roadless/Backdrop/land/farBank"];
    const Object& clouds = game["river-roadless/Backdrop/clouds"];
    const float sunAtFirst = sun.position().x;

    mainCamera().object().setPosition({100, 0, 0});
    game.step();
    // The sun goes the full 100 with the camera and so seems to stand still, while the bank lands
    // at 40 and falls behind.
    EXPECT_NEAR(sun.position().x, sunAtFirst + 100, 0.01);
    EXPECT_NEAR(bank.position().x, 40, 0.01);

    const float cloudsAtFirst = clouds.position().x;
    game.wait(1);
    EXPECT_LT(clouds.position().x, cloudsAtFirst);
    game.wait(400);
    // After 400 seconds of drifting the clouds must still be within 14 of the camera, so they have
    // to be brought back round.
    EXPECT_NEAR(clouds.position().x, 100, 14);
}

}  // namespace
}  // namespace tt

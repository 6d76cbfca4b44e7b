/*
 * Draws small scenes to an offscreen surface and compares single pixels, and in places the number
 * of draw calls, with expected values. The fixture starts a scene with nothing but a camera on
 * black; tests add objects to it, set sprites, masks and orders, and then draw. Each draw replaces
 * the stored picture, and the pixel checks read that copy, so a change shows only after another
 * draw.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/rays.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/veil.h"
#include "engine/services.h"
#include "support/test_game.h"

namespace tt {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// A white square, one unit wide, with stripes of that many pixels cut out of it.
Sprite square(int pixels = 100, int stripes = 0) {
    // Every byte at 255 makes opaque white. Passing the side length as pixels per unit below makes
    // the sprite one unit wide at any resolution.
    Pixels picture{pixels, pixels, std::vector<std::uint8_t>(pixels * pixels * 4, 255)};
    // Testing the stripe width first ends the loop at once for 0, which would otherwise be a
    // divisor.
    for (int i = 0; stripes && i < pixels * pixels; ++i) {
        // The column divided by the stripe width numbers the bands, and the odd ones become clear:
        // with 16 pixels and stripes of 2, columns 2, 3, 6, 7 and so on.
        if (i % pixels / stripes % 2) std::fill_n(&picture.rgba[i * 4], 4, 0);
    }
    return Sprite::fromPixels("square", picture, pixels);
}

// White too, but with clear corners: sampled as most pictures are, not filled as plain colour.
Sprite card(int side = 100) {
    Pixels picture{side, side, std::vector<std::uint8_t>(side * side * 4, 255)};
    // Indices of the four corners, row by row: 0, 99, 9900 and 9999 for a side of 100.
    for (const int corner : {0, side - 1, side * (side - 1), side * side - 1})
        std::fill_n(&picture.rgba[corner * 4], 4, 0);
    return Sprite::fromPixels("card", picture, side);
}

// Rows from black at the top to white, each one level lighter.
Sprite shades() {
    constexpr int kWide = 10, kTall = 256;
    Pixels picture{kWide, kTall, std::vector<std::uint8_t>(kWide * kTall * 4, 255)};
    // Three of the four bytes are set, so alpha stays at 255. The row number is the grey level:
    // pixel 25 lies in row 2 and gets level 2.
    for (int i = 0; i < kWide * kTall; ++i) std::fill_n(&picture.rgba[i * 4], 3, i / kWide);
    return Sprite::fromPixels("shades", picture, 100);
}

// Shows what lies beneath it at half strength, and only in the left half of a square two units
// wide.
struct Curtain : Veil {
    float veilAlpha() const override { return 0.5f; }
    std::optional<Rect> veilClip() const override { return Rect{{-1, -1}, {0, 1}}; }
};

class Render : public testing::Test {
protected:
    // The background is black, so kBlack in a check means that nothing was drawn there.
    Render() {
        game.addScene("blank", R"({"objects": [{"name": "camera", "Camera": {"background": "#000000"}}]})");
        game.start("blank");
    }

    // Position and scale are relative to the parent, which is the top of the world unless one is
    // given.
    Object& place(Vec2 at, Vec2 scale = Vec2(1), Object& parent = world().top()) {
        Object& object = parent.addChild("thing");
        object.setLocalPosition(Vec3(at, 0));
        object.setLocalScale(Vec3(scale, 1));
        return object;
    }

    // Takes the sprite that `white` holds at the time of the call, so a test that wants another
    // one assigns it first. The order goes on the object, where it also counts for children.
    SpriteRenderer& paint(Object& object, Color color, int order = 0) {
        auto& picture = object.add<SpriteRenderer>();
        picture.sprite = white;
        picture.color = color;
        object.order = order;
        return picture;
    }

    SpriteMask& mask(Object& object) {
        auto& added = object.add<SpriteMask>();
        added.sprite = white;
        return added;
    }

    // The surface is opened by the first call and kept, so a later size has no effect until the
    // renderer is reset.
    void draw(PixelSize size = {kStageWidth, kStageHeight}) {
        if (!renderer) renderer.emplace(openOffscreenSurface(size), buildFolder() / "content");
        picture = renderer->picture();
    }

    // Compares red, green and blue as one distance on the 0 to 255 scale and ignores alpha. The
    // slack of 6 absorbs rounding in blending and filtering. The pixel has to lie inside the
    // picture.
    testing::AssertionResult pixelIs(glm::ivec2 pixel, Color color) const {
        const std::uint8_t* found = &picture.rgba[(pixel.y * picture.width + pixel.x) * 4];
        if (glm::distance(Vec3(found[0], found[1], found[2]), Vec3(color.r, color.g, color.b) * 255.0f) < 6) {
            return testing::AssertionSuccess();
        }
        // The plus signs turn the bytes into ints, which print as numbers and not as characters.
        return testing::AssertionFailure() << "pixel " << pixel.x << ", " << pixel.y << " is " << +found[0]
                                           << " " << +found[1] << " " << +found[2];
    }
    // Works in stage pixels, so it fits a picture drawn at stage size. Tests on other screen sizes
    // give pixels directly.
    testing::AssertionResult shows(Vec2 point, Color color) const {
        return pixelIs(worldView().worldToStage(point), color);
    }

    // Members are destroyed in reverse order, so the renderer goes before the sprite and the game
    // it draws.
    TestGame game;
    Sprite white = square();
    std::optional<Renderer> renderer;
    Pixels picture;
};

TEST_F(Render, OrderAddsUpAndCanvasesIgnoreTheCamera) {
    white = card();
    Object& parent = place({0, 0});
    parent.order = 10;
    // 10 from the parent and -4 make 6, which puts red above the 5 of its neighbours.
    paint(place({0, 0}, Vec2(1), parent), kRed, -4);
    paint(place({0, 0}, {6, 1}), kGreen, 5);
    paint(place({2, 0}), kBlue, 5);
    Object& canvas = place({0, 0}, Vec2(0.01f));
    canvas.add<Canvas>();
    // Canvas units are stage pixels from the centre: 640 - 400 = 240, whatever the camera does.
    // Even at order -1000 it shows over the green sprite, which lies at that spot in the world.
    paint(place({-400, 0}, Vec2(50), canvas), kWhite, -1000);
    mainCamera().size = 1.8f;
    mainCamera().object().setPosition({0.25f, 0, 0});

    draw();
    EXPECT_TRUE(shows({0, 0}, kRed));
    EXPECT_TRUE(shows({1, 0}, kGreen));
    EXPECT_TRUE(shows({2, 0}, kBlue));
    EXPECT_TRUE(pixelIs({240, 360}, kWhite));
    // All four use card(), which is sampled, so they can share one call; plain squares would be
    // filled apart.
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(Render, MasksRevealAndHide) {
    paint(place({0, 0}, {12, 6}), kBlue);
    SpriteRenderer& paintwork = paint(place({0, 0}, {6, 2}), kRed);
    // Has no mask setting and lies in the first mask's area, so it must stay green in every case.
    paint(place({-2, 0.4f}, Vec2(0.1f)), kGreen);
    Object& own = place({0, 0});
    SpriteMask& first = mask(place({-2, 0}, Vec2(1), own));
    mask(place({0, 1}, Vec2(1), own));  // half off the sprite
    mask(place({2, 0}));

    // Under the first mask, between masks, under the second, under the stranger.
    const Vec2 points[] = {{-2, 0}, {-1, 0}, {0, 0.8f}, {2, 0}};
    // Each character of `red` stands for one of the points, '#' where the red sprite must show.
    // "#.#." for Inside with own masks only means under the first and second mask, but not under
    // the stranger.
    const struct {
        Mask mask;
        bool ownOnly, firstOn;
        std::string_view red;
    } cases[] = {
        {Mask::None, false, true, "####"},    {Mask::Inside, false, true, "#.##"},
        {Mask::Outside, false, true, ".#.."}, {Mask::Inside, true, true, "#.#."},
        {Mask::Outside, true, false, "##.#"}, {Mask::Inside, true, false, "..#."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.red);
        paintwork.mask = test.mask;
        // With null every mask counts; with an object, those beneath it.
        paintwork.maskedBy = test.ownOnly ? &own : nullptr;
        first.setEnabled(test.firstOn);
        draw();
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(shows(points[i], test.red[i] == '#' ? kRed : kBlue));
        // Inside the second mask but above the red sprite, whose top is at 1: a mask must not
        // paint beyond what it reveals.
        EXPECT_TRUE(shows({0, 1.3f}, kBlue));
        EXPECT_TRUE(shows({-2, 0.4f}, kGreen));
    }

    // The last case left the sprite visible inside own masks only. With those hidden, none of it
    // may remain.
    own.hide();
    draw();
    EXPECT_TRUE(shows({0, 0.8f}, kBlue));
}

TEST_F(Render, HundredsOfMasksCostAFewDrawCalls) {
    paint(place({0, 0}, {8, 4}), kRed).mask = Mask::Outside;
    // A grid of 20 by 20, where integer division gives the row: mask 45 is in column 5, row 2, at
    // -3, -1.6. Neighbours overlap, so the left half is covered without gaps.
    for (int i = 0; i < 400; ++i) mask(place({-4 + i % 20 * 0.2f, -2 + i / 20 * 0.2f}, Vec2(0.4f)));
    draw();
    EXPECT_TRUE(shows({-2, 0}, kBlack));
    EXPECT_TRUE(shows({2, 0}, kRed));
    EXPECT_LE(renderer->drawCalls(), 5);
}

TEST_F(Render, AVeilFadesAndClips) {
    Object& veiled = place({0, 0});
    veiled.add<Curtain>();
    paint(place({0, 0}, Vec2(2), veiled), kWhite);
    draw();
    // White at half strength over black gives mid grey; the point on the right falls outside the
    // clip.
    EXPECT_TRUE(shows({-0.5f, 0}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(shows({0.5f, 0}, kBlack));
}

TEST_F(Render, EdgesLeaveNoFringeAndSmallSpritesAreSmooth) {
    paint(place({-3, 0}, Vec2(5)), kWhite);
    Object& tilted = place({-3, 0}, Vec2(3));
    tilted.setLocalRotation({0, 0, 20});
    // White stripes on white, with clear pixels whose colour bytes are 0. If filtering let that
    // black in, the scan below would meet dark lines.
    paint(tilted, kWhite).sprite = square(16, 2);
    // 400 columns squeezed into about 70 pixels: each pixel covers several stripes and has to
    // average them to half, not pick one.
    paint(place({3, 0}, Vec2(0.7f)), kWhite).sprite = square(400, 1);
    draw();
    for (float x = -5; x < -1; x += 0.01f) ASSERT_TRUE(shows({x, 0}, kWhite));
    for (float x = 2.7f; x < 3.3f; x += 0.01f) ASSERT_TRUE(shows({x, 0}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Render, ASpriteJoinsAnEarlierCallOnlyWhereNothingBetweenLiesUnderIt) {
    white = card();
    const Sprite large = card(1000);  // shown 1000 px wide, too large to share a page
    // Half the view's height, so 720 pixels show 0.72 units and one unit is 1000 pixels wide.
    mainCamera().size = 0.36f;
    paint(place({-0.58f, 0}, Vec2(0.1f)), kRed, 0);
    paint(place({0, 0}), kWhite, 1).sprite = large;
    paint(place({0.58f, 0}, Vec2(0.1f)), kGreen, 2);  // clear of the large one: it joins the red one's call
    paint(place({0.1f, 0}, Vec2(0.1f)), kBlue, 3);    // over the large one: it must come after it
    draw();
    EXPECT_TRUE(shows({-0.58f, 0}, kRed));
    EXPECT_TRUE(shows({0.58f, 0}, kGreen));
    EXPECT_TRUE(shows({0.1f, 0}, kBlue));
    EXPECT_TRUE(shows({-0.1f, 0}, kWhite));
    // Red with green, then the large one, then blue.
    EXPECT_EQ(renderer->drawCalls(), 3);
}

// Large pictures of plain colour, or of rows that shade evenly, are filled without sampling where they stand
// upright; a turn too small to see makes them sampled, and the two pictures must match.
TEST_F(Render, PlainColourLooksAsIfSampled) {
    Object* const placed[] = {&place({-3, 0}, {5, 6}), &place({2.2f, 0.3f}, Vec2(3.3f)),
                              &place({0, -3.4f}, {14, 0.8f})};
    paint(*placed[0], {0.2f, 0.6f, 1, 0.5f}).sprite = shades();
    paint(*placed[1], {1, 0.8f, 0.2f, 0.7f});  // its edges soft over three pixels
    paint(*placed[2], kGreen);                 // its edges off the stage
    // Turns all three, draws, and leaves the result in the fixture's picture.
    const auto pictureTurnedBy = [&](float degrees) {
        for (Object* object : placed) object->setLocalRotation({0, 0, degrees});
        draw();
        return renderer->drawCalls();
    };
    EXPECT_GT(pictureTurnedBy(0), 1) << "plain colour is drawn apart from what is sampled";
    // A copy, since the next draw replaces the picture.
    const Pixels upright = picture;
    EXPECT_EQ(pictureTurnedBy(1e-4f), 1);
    int worst = 0;
    // Compares every byte of both pictures, alpha included, and keeps the largest difference.
    for (std::size_t i = 0; i < upright.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(upright.rgba[i]) - int(picture.rgba[i])));
    EXPECT_LE(worst, 2);
}

TEST_F(Render, WhatAnOpaquePictureCoversIsNotDrawn) {
    white = card();
    paint(place({0, 0}), kRed);
    SpriteRenderer& cover = paint(place({0, 0}, {20, 10}), kBlue, 1);
    // card() would not do as a cover, because its clear corners let something through.
    cover.sprite = square();
    // At full alpha the red sprite is hidden and costs no call. At half it shows through, and the
    // sampled sprite and the plain fill take one call each.
    for (const auto& [alpha, calls] : {std::pair{1.0f, 1}, {0.5f, 2}}) {
        cover.color = kBlue.withAlpha(alpha);
        draw();
        EXPECT_EQ(renderer->drawCalls(), calls) << alpha;
        EXPECT_TRUE(shows({0, 0}, alpha == 1 ? kBlue : Color{0.5f, 0, 0.5f}));
    }
}

TEST_F(Render, RaysFanOutFromTheirMiddleAndFadeTowardsTheirTips) {
    auto& rays = place({0, 0}).add<Rays>();
    rays.count = 4;
    rays.length = 3;
    rays.width = 1;
    rays.color = kRed;
    rays.midColor = kGreen;
    rays.midway = 0.5f;
    rays.object().setLocalRotation({0, 0, -90});  // the first points right
    draw();
    // The colour runs from red at the middle to green at 1.5, half the length. 0.6 / 1.5 = 0.4 of
    // the way gives 0.6 red and 0.4 green.
    EXPECT_TRUE(shows({0.6f, 0}, {0.6f, 0.4f, 0}));
    EXPECT_TRUE(shows({1.5f, 0}, kGreen));
    EXPECT_TRUE(shows({0, -1.5f}, kGreen)) << "the second points down";
    // Halfway from 1.5 to the tip at 3, so green has faded to half over black.
    EXPECT_TRUE(shows({2.25f, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(shows({3.02f, 0}, kBlack));
    EXPECT_TRUE(shows({1.5f, 0.4f}, kBlack)) << "beyond its side";
    EXPECT_TRUE(shows({1.1f, 1.1f}, kBlack)) << "between rays";
    EXPECT_EQ(renderer->drawCalls(), 1);
}

// Much of an L is clear, so it is drawn in pieces; at any size and angle, all of it must still show.
TEST_F(Render, APictureDrawnInPiecesLosesNoneOfItself) {
    constexpr int kSide = 240, kBar = 48;
    Pixels picture{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 0)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The left column and the bottom rows; y counts downwards in the picture.
            if (x < kBar || y >= kSide - kBar) std::fill_n(&picture.rgba[(y * kSide + x) * 4], 4, 255);
        }
    }
    const Sprite ell = Sprite::fromPixels("ell", picture, kSide);
    // The inner edge of both bars, measured from the sprite's centre: 48 / 240 - 0.5 = -0.3.
    const float bar = float(kBar) / kSide - 0.5f;

    for (const auto& [scale, degrees] : {std::pair{5.0f, 0.0f}, {3.0f, 25.0f}, {0.8f, 160.0f}}) {
        Object& object = place({0.3f, -0.2f}, Vec2(scale));
        object.setLocalRotation({0, 0, degrees});
        paint(object, kWhite).sprite = ell;
        draw();
        // 2.5 pixels in the sprite's own units: at scale 5, one unit covers 500 pixels and the
        // edge is 0.005.
        const float turn = glm::radians(degrees), edge = 2.5f / (scale * 100);  // a few pixels from an edge
        for (float x = -0.5f + edge; x < 0.5f - edge; x += 0.01f) {
            for (float y = -0.5f + edge; y < 0.5f - edge; y += 0.01f) {
                const bool filled = x < bar - edge || y < bar - edge;
                const bool clear = x > bar + edge && y > bar + edge;
                // Too close to an edge to be fully white or black, so the point is skipped.
                if (!filled && !clear) continue;
                // Turned, scaled and moved just as the object is, to find where this point of the
                // sprite lands in the world.
                const Vec2 at = Vec2(0.3f, -0.2f) + scale * Vec2(x * std::cos(turn) - y * std::sin(turn),
                                                                 x * std::sin(turn) + y * std::cos(turn));
                ASSERT_TRUE(shows(at, filled ? kWhite : kBlack))
                    << scale << " " << degrees << " " << x << " " << y;
            }
        }
        // The step lets the removal take effect, so this L is gone before the next one is drawn.
        object.destroy();
        game.step();
    }
}

TEST_F(Render, AMeshFollowsItsLineWithoutSeams) {
    auto& ground = place({0, 0}).add<Mesh>();
    ground.sprite = square(33);
    ground.points = {{-50, 0}, {-1.3f, 0}, {0.7f, 2}, {50, 2}};
    ground.depth = 4.5f;
    // One unit is about 106.8 pixels at this size, so whole units do not fall on whole pixels,
    // where a seam could go unnoticed.
    mainCamera().size = 3.37f;
    draw();
    // The line climbs from 0 at -1.3 to 2 at 0.7, so it is at 1 here: 0.9 is ground and 1.1 is
    // not. At x = 3 the ground ends at 2 - 4.5 = -2.5.
    EXPECT_TRUE(shows({-0.3f, 0.9f}, kWhite));
    EXPECT_TRUE(shows({-0.3f, 1.1f}, kBlack));
    EXPECT_TRUE(shows({3, -2.6f}, kBlack));
    for (float t = 0; t < 1; t += 0.001f) ASSERT_TRUE(shows({-5.9f + 11.8f * t, -3 + 4.5f * t}, kWhite));
}

TEST_F(Render, MarginsSurroundTheStageAtAnyResolution) {
    mainCamera().marginTop = kBlue;
    mainCamera().marginBottom = kGreen;
    paint(place({-10, 10}, Vec2(20)), kRed).mask = Mask::Outside;
    mask(place({-3.2f, 1.8f}));
    // On a 640 x 480 screen the stage takes 640 x 360, from row 60 to row 420. A lower resolution
    // must leave those places alone, so both passes check the same pixels.
    for (const int height : {720, 180}) {
        device().setResolution(height * 16 / 9, height);
        draw({640, 480});
        EXPECT_TRUE(pixelIs({10, 58}, kBlue));
        EXPECT_TRUE(pixelIs({10, 62}, kRed));
        // The centre of the mask: stage point 320, 180 at half size, 60 rows down.
        EXPECT_TRUE(pixelIs({160, 150}, kBlack));
        EXPECT_TRUE(pixelIs({10, 418}, kBlack));
        EXPECT_TRUE(pixelIs({10, 421}, kGreen));
    }

    paint(place({0, 0}, {12.8f, 7.2f}), kBlack.withAlpha(0.5f), 1);
    draw();
    EXPECT_TRUE(pixelIs({10, 10}, {0, 0, 0.5f})) << "what dims the stage dims the margins";
}

TEST_F(Render, TheRoomAboveTheStageShowsItsOwnCanvasAndNothingElseOnAnyScreen) {
    paint(place({0, 0}, Vec2(30)), kRed);
    Object& canvas = place({0, 0}, Vec2(0.01f));
    canvas.add<Canvas>().aboveStage = true;
    // The room is 48 high above a stage edge at 360, so 384 is its middle. The picture spans 284
    // to 484, and the part below 360 must be cut off.
    paint(place({0, 384}, {1280, 200}, canvas), kBlue);  // it reaches well down into the stage
    device().setRoomAbove(48);
    for (const PixelSize screen :
         {PixelSize{1280, 720}, {1920, 1080}, {1280, 800}, {1024, 768}, {2000, 1200}}) {
        // Without this, draw() would keep the surface of the previous screen.
        renderer.reset();
        draw(screen);
        const PixelRect stage = fitStage(screen, 48);
        // The room scales with the stage's width.
        const int room = stage.width * 48 / kStageWidth;
        EXPECT_NEAR(stage.width * 9, stage.height * 16, 16) << screen.width << " x " << screen.height;
        EXPECT_GE(stage.y - room, 0) << screen.width << " x " << screen.height;
        EXPECT_TRUE(pixelIs({stage.x + 30, stage.y - room + 1}, kBlue));
        EXPECT_TRUE(pixelIs({stage.x + stage.width - 30, stage.y - 1}, kBlue));
        EXPECT_TRUE(pixelIs({stage.x + 2, stage.y + 2}, kRed));
        EXPECT_TRUE(pixelIs({stage.x + stage.width - 3, stage.y + stage.height - 3}, kRed));
    }
}

TEST_F(Render, ParticlesPlayStopAndStayBehind) {
    Object& exhaust = place({0, 0});
    auto& smoke = exhaust.add<ParticleSystem>();
    smoke.sprites = {white};
    smoke.burst = 3;
    smoke.rate = 10;
    // Without speed, particles stay where they were born, which the pixel checks below rely on.
    smoke.speed = Vec2(0);
    // Rolled on a copy of the game's dice. The real dice must still give the same number later,
    // which shows that particles leave the game's chance untouched.
    const int roll = Dice(dice()).whole(0, 1000);
    game.wait(0.55f);
    // The burst of 3 and 10 a second for 0.55 seconds, which makes 5 whole ones.
    EXPECT_EQ(smoke.count(), 3 + 5);
    EXPECT_EQ(dice().whole(0, 1000), roll);

    exhaust.setPosition({3, 0, 0});
    smoke.setEmission(false);
    game.wait(0.5f);
    draw();
    EXPECT_TRUE(shows({0, 0}, kWhite));
    EXPECT_TRUE(shows({3, 0}, kBlack));
    // With emission off it still counts as playing until the last particle has gone.
    EXPECT_TRUE(smoke.isPlaying());
    game.wait(0.6f);
    EXPECT_FALSE(smoke.isPlaying());

    smoke.setEmission(true);
    smoke.play();
    game.step();
    smoke.stop();
    // Stopping ends play at once but leaves the particles in the air; hiding the object removes
    // them.
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_GT(smoke.count(), 0);
    exhaust.hide();
    EXPECT_EQ(smoke.count(), 0);
}

}  // namespace
}  // namespace tt

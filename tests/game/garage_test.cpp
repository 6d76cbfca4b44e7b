/*
 * Takes vehicles through the garage: scanning for faults, repairing, washing, decorating and
 * driving out. Work is done partly by real presses and drags and partly by calling the managers'
 * collider methods directly, which fixes the number of contacts exactly. Both managers are reached
 * through their Instance, so a test loads a scene and lets at least one frame pass first. Expected
 * results are counts of steps, resting places and which panels are shown.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/common/pulse_hint.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

using garage::washing;

// Valid only while a scene with a RepairManager is loaded. The petrol job below asks PaintShop for
// its own one instead.
RepairManager& repair() {
    return *RepairManager::Instance;
}

// Returns a result rather than a bool, so that a failure prints where the object really is. Depth
// is ignored.
testing::AssertionResult isAt(const Object& object, Vec2 place) {
    if (glm::distance(Vec2(object.position()), place) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << object.position().x << ", " << object.position().y;
}

TEST(Garage, HoldsAndRubsTakeTheirCountOfSteps) {
    // One job: what to do over and over, how to tell that it is done, and how many times that
    // takes. The functions capture nothing, so they fit plain function pointers. The scene has a
    // default, which only the petrol row replaces.
    struct Work {
        const char* name;
        int steps;
        void (*step)(TestGame&);
        bool (*isOver)(TestGame&);
        const char* scene = "WashingLevel";
    };
    // Rows that call game.step() are measured in frames. The others pass no frame and are measured
    // in calls alone, so their count doesn't depend on time.
    const Work works[] = {
        {"spray", 195, [](TestGame& game) { washing().shinerCollider(game["ShampCollider112"]); },
         [](TestGame& game) { return game["polished"].isShown(); }},
        {"nut", 243, [](TestGame&) { repair().RotateNut(); },
         [](TestGame&) { return repair().counter == 1; }},
        {"tyre mud", 351,
         [](TestGame& game) {
             washing().TyreDustCollider(game["BrushCollider"], washing().TyreDustParent->child(0));
         },
         [](TestGame&) { return washing().counter == 1; }},
        {"air pump", 486,
         [](TestGame& game) {
             // Started again on every frame, as the switch and petrol jobs are. A start that reset
             // the progress would keep the job from ending.
             repair().startPump();
             game.step();
         },
         [](TestGame& game) { return game["air/job/full"].isShown(); }},
        {"roller", 981,
         [](TestGame& game) {
             washing().isRoller = true;
             game.step();
         },
         [](TestGame&) { return !washing().spongeParent->isShown(); }},
        {"switch", 71,
         [](TestGame& game) {
             washing().Switchon(game["switch22"]);
             game.step();
         },
         [](TestGame& game) { return game["fitting/belt"].isShown(); }},
        {"petrol", 486,
         [](TestGame& game) {
             game["PaintShop"].show();
             game.get<RepairManager>("PaintShop").startPetrol();
             game.step();
         },
         [](TestGame& game) { return game["PaintShop/Canvas/LevelUp"].isShown(); }, "RepairingLevel"},
    };
    for (const Work& work : works) {
        TestGame game(work.scene);
        game.step();
        int steps = 0;
        // Whether the job is over is asked before each step, so the count is exactly the number of
        // steps taken. The limit of 2000 is about twice the longest job, so one that doesn't end
        // fails with a wrong count instead of hanging.
        for (; steps < 2000 && !work.isOver(game); ++steps) work.step(game);
        EXPECT_EQ(steps, work.steps) << work.name;
    }
}

TEST(Garage, AVehicleThatIsNotThereIsTheFirst) {
    // There is no truck 17, so the dump truck must appear and its faults must work as usual.
    TestGame game("WashingLevel", {{"TruckNumber", 17}, {"Turn", 10}});
    game.step();
    // The circle has to be found by the scanner first, because one that hasn't been found opens
    // nothing.
    washing().XrayTouch(washing().CircleParent->child(0));
    washing().FirstIssue(washing().CircleParent->child(0));
    EXPECT_TRUE(game["Bay/dumpTruck"].isShown());
    EXPECT_TRUE(washing().FirstWorking->isShown());
}

TEST(Garage, TheScannerRestsAfterAFindAndAnUnfoundCircleOpensNothing) {
    TestGame game("WashingLevel", {{"TruckNumber", 2}, {"Turn", 10}});
    game.wait(1);
    const Objects circles = washing().CircleParent->children();
    game.press("Scanner");
    game.moveTo(*circles[0]);
    // Reached straight after the first find, while the scanner is resting, so the circle isn't
    // marked yet. The scanner stays there, and the tag changes between 2.8 and 3.1 s later without
    // another move.
    game.moveTo(*circles[1]);
    game.wait(2.8f);
    EXPECT_EQ(circles[1]->tag(), "Finish");
    game.wait(0.3f);
    EXPECT_EQ(circles[1]->tag(), "color");
    game.release();

    game.wait(2.5f);
    EXPECT_FALSE(circles[2]->isShown());
    // Calls the handler directly for a circle that was never found. Its panel must stay closed,
    // while the tap on the found circle below opens one.
    washing().ThirdIssue(circles[2]);
    game.wait(3.5f);
    EXPECT_FALSE(washing().steeringWorking->isShown());
    game.tap(*circles[1]);
    EXPECT_TRUE(washing().OilWorking->isShown());
}

TEST(Garage, AWireLetGoHalfwaySpringsBack) {
    TestGame game("WashingLevel", {{"Turn", 10}});
    game.step();
    // Opens the wiring panel directly, without the scan that normally leads to it.
    washing().FirstWorking->show();
    Object& wire = game["wires/red/#0"];
    const Vec2 anchor = wire.position();
    game.press(wire);
    // Dragging stretches the wire from 0.1 to 0.5 of its scale while its anchored end stays put.
    // After the release it shrinks back to 0.1.
    game.moveTo({stagePointOf(wire) + Vec2(100, 0)});
    EXPECT_NEAR(wire.localScale().x, 0.5f, 0.01f);
    EXPECT_TRUE(isAt(wire, anchor));
    game.release();
    game.wait(0.4f);
    EXPECT_NEAR(wire.localScale().x, 0.1f, 0.001f);
}

TEST(Garage, TheDriveOutEndsAtTheChoiceOfVehicles) {
    TestGame game("RepairingLevel");
    game.step();
    game.tap("picker/excavator");
    game.wait(1);
    // Skips the repair and washing steps and goes straight to the stage that has the way out.
    washing().startdecoration2();
    game.tap("decoration/out");
    game.wait(3.5f);
    EXPECT_GT(washing().CurrentCar->position().x, 10);
    game.wait(1);
    EXPECT_EQ(game.loadedScenes().size(), 2u);
}

// Hurdles, ramp and finish answer the race car alone.
TEST(Garage, AVehicleThatIsNotTheRaceCarReportsNothing) {
    TestGame game("RepairingLevel");
    game.step();
    game.tap("picker/dumpTruck");
    game.wait(1);
    washing().startdecoration2();
    game.tap("decoration/race");
    game.wait(2);
    // The tag is removed once the race has begun, so the course is driven as usual and only the
    // vehicle's identity differs.
    washing().CurrentCar->setTag("Untagged");
    game.press("pedals/Forward");
    // Must be long enough to pass the hurdles, the ramp and the finish, or the checks below would
    // hold just because nothing had been reached.
    game.wait(12);
    EXPECT_GT(game["hurdle0"].childCount(), 0);
    EXPECT_TRUE(game["ramp2"].get<BoxCollider>().isEnabled());
    EXPECT_FALSE(game["LevelUp"].isShown());
    EXPECT_TRUE(game.takeErrors().empty());
}

// A pass is shampoo, then towel, then a pause, and the level may end only after the third.
TEST(Garage, TheShampooWashEndsAfterItsThirdPass) {
    TestGame game("tests/garage_spares");
    game.step();
    game.tap("row/2");
    game.wait(0.6f);
    EXPECT_EQ(washing().ToolNumber, 2);
    EXPECT_NEAR(washing().Tools[2]->localPosition().x, 4.82f, 0.001f);

    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_FALSE(game["LevelUp"].isShown());
        // Of five spots, two are enough.
        for (const int spot : {0, 1}) {
            // Asked before each of the two contacts: from the second pass on, the foam of the pass
            // before must be gone, and a single contact must not bring it all back.
            EXPECT_FALSE(pass > 1 && game["shampoo"].child(4)->get<SpriteRenderer>().isEnabled());
            washing().ShampoDropCollider(game["spongeCollider"], game["shampoo"].child(spot));
        }
        // The last spot was never touched, so its showing proves that two contacts cover the rest.
        EXPECT_TRUE(game["shampoo"].child(4)->get<SpriteRenderer>().isEnabled());
        EXPECT_EQ(game.get<HeartBeatAnimationEffect>("row/1").isEnabled(), pass == 1);
        EXPECT_EQ(washing().RollerButton->isShown(), pass > 1);

        // Starts at 3, so three drops stay unwiped and the pass must still count as dried.
        for (int drop = 3; drop < washing().WaterParent->childCount(); ++drop) {
            washing().TowelCollider(game["TowelCollider"], washing().WaterParent->child(drop));
        }
        game.wait(6.2f);
        // The bay stays in place after the first two passes and leaves to x = 14 only after the
        // third.
        EXPECT_TRUE(isAt(game["Bay"], {pass < 3 ? 0 : 14, 0}));
    }
    EXPECT_TRUE(game["LevelUp"].isShown());
}

TEST(Garage, FreeToolsGoWhereTheirNamesSendThem) {
    // Where a tool is while the finger holds it, where it settles after the release, and whether
    // its child is still shown then.
    struct Drop {
        std::string tool;
        Vec2 held, rests;
        bool childStays;
    };
    const Drop drops[] = {
        {"soapTool", {6, -1}, {2.33f, -2.18f}, true},
        {"Broom", {6, -1}, {6, -1}, false},
        {"sponge", {3.75f, 2}, {-5.64f, 2}, false},
    };
    TestGame game("tests/garage_spares");
    game.step();
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.tool);
        Object& tool = game["free/" + drop.tool];
        game.press(tool);
        // The finger goes to the same point for each tool, so the different places come from the
        // tools themselves.
        game.moveTo({1240, 460});
        EXPECT_TRUE(isAt(tool, drop.held));
        EXPECT_EQ(SoundManager::Instance->SoapSound->isPlaying(), drop.tool == "soapTool");
        game.release();
        game.wait(0.6f);
        EXPECT_TRUE(isAt(tool, drop.rests));
        EXPECT_EQ(tool.child(0)->isShown(), drop.childStays);
    }
    // The trail stays where the sponge was held, although the sponge itself has gone on to -5.64.
    EXPECT_TRUE(isAt(game["trail"], {3.75f, 2}));
}

}  // namespace
}  // namespace tt

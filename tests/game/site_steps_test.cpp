/*
 * Calls the construction Manager's handlers directly, scene by scene, and checks how many calls a
 * job takes, what a handler leaves alone and what is on screen afterwards. The two table tests
 * build a fresh TestGame for each row, so no counter, slider or collider carries over from the row
 * before. Their step functions both do a piece of work and report its end, reading that end from
 * the Manager's own state. The later tests let game time pass instead, because their outcome
 * depends on when things happen.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/construction/manager.h"
#include "support/test_game.h"

namespace tt {
namespace {

using Step = std::function<bool(Manager&)>;  // takes one step of the work; whether that finished it

// Rubbed and rolled layers close their collider when they are done.
Step rubOf(void (Manager::*handler)(Ref<Object>, Ref<Object>), Ref<Object> Manager::*layer) {
    return [=](Manager& manager) {
        (manager.*layer)->get<BoxCollider>().enable();
        (manager.*handler)({}, manager.*layer);
        // The collider was opened just before the call, so finding it closed here means that this
        // very call finished the layer.
        return !(manager.*layer)->get<BoxCollider>().isEnabled();
    };
}

// Presses again before every frame. The end is read from the slider being back at 0, so each
// unfinished step has to leave it above 0, or the count would stop early.
Step holdOf(void (Manager::*press)()) {
    return [=](Manager& manager) {
        (manager.*press)();
        manager.onFrame();
        return manager.StatusSlider->value() == 0;
    };
}

// The flag is set before each call, and the handler clearing it is the sign that stirring is over.
bool stir(Manager& manager) {
    manager.issix = true;
    manager.kandiCollider3({}, manager.Bowl);
    return !manager.issix;
}

bool flatten(Manager& manager) {
    const Ref<Object> pothole = manager.RollerLayer->child(0);
    manager.ApplyRoller2({}, pothole);
    return !pothole->isShown();
}

// Relies on a fresh game, where counter is still 0: the first finished patch brings it to 1.
bool rollPatch(Manager& manager) {
    manager.ApplyRoller(world().named("Roller2"), world().named("patch0"));
    return manager.counter == 1;
}

bool rollAsphalt(Manager& manager) {
    manager.RollerCollider({}, manager.RollerLayer->childNamed("areas")->child(0));
    return manager.counter == 1;
}

TEST(SiteSteps, FillsAndRubsTakeTheirCounts) {
    const struct {
        const char *scene, *work;
        Step step;
        int count;
    } cases[] = {
        {"CementTruck", "a bag", holdOf(&Manager::BagClick1), 476},
        {"CementTruck", "mixing", holdOf(&Manager::StartMix), 476},
        {"Level8", "the ceiling", holdOf(&Manager::BagClick4), 476},
        {"Level7", "plaster", holdOf(&Manager::StartPlas), 476},
        {"Level6", "plaster", rubOf(&Manager::kandiCollider, &Manager::KandiLayer), 750},
        {"Level6", "paint", rubOf(&Manager::kandiCollider2, &Manager::paintLayer), 750},
        {"Level8", "stirring", stir, 750},
        {"Level9", "the soot", rubOf(&Manager::kandiCollider2, &Manager::paintLayer), 451},
        {"Level9", "a heap", flatten, 496},
        {"RoadRoller", "a patch", rollPatch, 496},
        {"Level10", "asphalt", rollAsphalt, 792},
    };
    // A step runs before each increment, so a job done on its first call counts as 1. One that
    // never ends stops at 1000, after 999 calls, and fails because no row expects that number.
    for (const auto& row : cases) {
        TestGame game(row.scene);
        Manager& manager = game.get<Manager>("Manager");
        int steps = 1;
        while (steps < 1000 && !row.step(manager)) ++steps;
        EXPECT_EQ(steps, row.count) << row.work << " in " << row.scene;
    }
}

using Park = void (Manager::*)(Ref<Object> obj, Ref<Object> collision);

// HitExcavator2 takes a single object and so does not fit Park. The crane's row holds nullptr
// instead, which sends it here.
void parkCrane(Manager& manager, Ref<Object>, Ref<Object> car) {
    manager.HitExcavator2(car);
}

// Only the digging handlers take note of what touched the spot: their routines open its collider again.
TEST(SiteSteps, ParkingLeavesWhatTouchedTheSpotToTheDiggers) {
    const struct {
        const char *scene, *body, *spot;
        Park park;
    } cases[] = {
        {"crane", "CraneBody", "spots/spot0", nullptr},
        {"Level9", "AmbulanceBody", "@binItem", &Manager::peopleCollider},
        {"Level9", "MixerBody", "@brushRubTag", &Manager::MixerCollider},
        {"Level6", "MixerBody121", "@Finish", &Manager::MixerCollider2},
        {"Level8", "backBody22", "@binItem", &Manager::DigCollider33},
    };
    for (const auto& row : cases) {
        TestGame game(row.scene);
        Manager& manager = game.get<Manager>("Manager");
        // LevelUp is only a marker. With temp2 set to a known object beforehand, a handler that
        // stores the spot there is found out by the comparison below.
        manager.temp2 = manager.LevelUp;
        if (row.park) {
            (manager.*row.park)(game[row.body], game[row.spot]);
        } else {
            parkCrane(manager, game[row.body], game[row.spot]);
        }
        EXPECT_TRUE(manager.temp2 == manager.LevelUp) << row.scene << ": " << row.body;
    }
}

TEST(SiteSteps, ABagKeepsItsProgressAndLeavesForGoodOnceEmpty) {
    TestGame game("CementTruck");
    Manager& manager = game.get<Manager>("Manager");
    game.wait(1);
    manager.StartCementWorking(game["EndColl"]);
    game.wait(4.5f);

    // Each pass needs the slider at 0 to begin with, which the end of the pass before has checked.
    // Otherwise the 0.48 would include what the last bag left.
    for (const char* bag : {"CementBag", "CementBag2", "CementBag3"}) {
        game.press(bag);
        game.wait(4);
        game.release();
        game.wait(1);
        // Read a second after the release, so progress that fell back once the finger was gone
        // would show here.
        EXPECT_NEAR(manager.StatusSlider->value(), 0.48f, 0.01f) << bag;

        game.press(bag);
        game.waitUntil(gone("StatusSlider"), 4.1f);
        game.release();
        // A tap on a bag that is leaving must not start another filling; the slider check below
        // would notice it. The bag may already be hidden, hence the condition.
        if (Place(bag).isShown()) game.tap(bag);  // on its way out
        game.wait(1.1f);
        EXPECT_EQ(manager.StatusSlider->value(), 0) << bag;
        EXPECT_FALSE(Place(bag).areaInSight()) << bag << " hangs in the air";
    }
}

TEST(SiteSteps, TheChutePoursWithoutABreakUntilTwoSecondsAfterItsLastSpot) {
    TestGame game("Level10");
    Manager& manager = game.get<Manager>("Manager");
    Object& chute = game["MixerBody"];
    // Spots are 0.9 seconds apart. A stop timed from spot 0 alone would come at 2 seconds and be
    // seen at the check after spot 2, at 2.7.
    for (int spot = 0; spot < 5; ++spot) {
        manager.CementCollider(chute, game["pouring/spots"].child(spot));
        game.wait(0.9f);
        EXPECT_TRUE(chute.child(0)->isShown()) << "after spot " << spot;
    }
    // The loop has already waited 0.9 seconds after the last spot, so this looks at 2.1 seconds,
    // just past the two.
    game.wait(1.2f);
    EXPECT_FALSE(chute.child(0)->isShown());
}

TEST(SiteSteps, TheFlagEndsTheRoadHoweverManyPatchesAreLeft) {
    TestGame game("RoadRoller");
    game.wait(1);
    // Puts the flag just beside the roller, so that it is reached before any patch is rolled, as
    // the counter of 0 confirms.
    game["EndOfLevel"].setPosition(game["RollerBody"].position() + Vec3(2, 0, 0));
    game.waitUntil(shown("LevelUp"), 6);
    EXPECT_EQ(game.get<Manager>("Manager").counter, 0);
}

TEST(SiteSteps, TheCottagesRubsWaitForThePour) {
    TestGame game("Level6");
    Manager& manager = game.get<Manager>("Manager");
    manager.Kandi->show();
    manager.KandiLayer->show();
    manager.Kandi->setPosition(manager.KandiLayer->position());
    game.step(10);
    EXPECT_EQ(manager.KandiLayer->get<SpriteRenderer>().alpha(), 0);

    manager.isSecond = true;
    game.step(10);
    // Ten frames add 0.012, or 0.0012 a frame on average. The tolerance is far below one frame's
    // share, so a single frame more or less would fail.
    EXPECT_NEAR(manager.KandiLayer->get<SpriteRenderer>().alpha(), 0.012f, 1e-5f);
}

}  // namespace
}  // namespace tt

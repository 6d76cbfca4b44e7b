/*
 * Loads small JSON scenes and checks the order of a behaviour's calls, the life of routines, how
 * references and paths resolve, error messages, parenting and copying. A witness behaviour writes
 * what happens to it into a global diary, which each new stage clears before it loads its scene.
 * Tests then change objects or step the game, and compare the diary or the collected errors with
 * exact lines.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/binding.h"
#include "support/test_game.h"

namespace tt {
namespace {

using Lines = std::vector<std::string>;
// Global, so it outlives the objects that write to it and still holds the lines of a destroyed
// one.
Lines diary;

// Writes down all that happens to it.
class Witness : public Behaviour {
public:
    Ref<Object> other;
    Objects others;
    Binding<> actions;
    // Off by default, so tests that need only their own notes are not flooded with life-cycle
    // lines.
    bool chatty = false;

    // Makes these names usable in scenes. A handler may take arguments, as note does, which an
    // action supplies through "with".
    void describe(Schema& schema) override {
        FIELDS(other, others, actions, chatty);
        HANDLERS(note, useOther);
    }
    void note(const std::string& what) { diary.push_back(object().name() + " " + what); }
    // Uses the reference without checking it, so that a test can see how an absent one is
    // reported.
    void useOther() { other->hide(); }
    // Takes the text by value: the routine goes on after the caller has returned, when a reference
    // to the caller's string would dangle.
    Routine noteAfter(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }

    void onCreate() override { chat("create"); }
    void onEnable() override { chat("enable"); }
    void onStart() override { chat("start"); }
    void onPhysicsStep() override { chat("physics"); }
    void onFrame() override { chat("frame"); }
    void onAnimate() override { chat("animate"); }
    void onAfterFrame() override { chat("after"); }
    void onDisable() override { chat("disable"); }
    void onDestroy() override { chat("destroy"); }

private:
    void chat(const char* what) {
        if (chatty) note(what);
    }
};

struct Stage : TestGame {
    // Order matters: the behaviour and both scenes must be known before the start, which loads
    // "stage" and may already write to the diary.
    explicit Stage(const std::string& objects) {
        diary.clear();
        registerMore = [](Registry& registry) { registry.add<Witness>("Witness"); };
        addScene("stage",
                 R"({"objects": [)" + objects + R"(], "templates": {"t": {"name": "t", "Witness": {}}}})");
        addScene("empty", R"({"objects": []})");
        start("stage");
    }
};

TEST(Scene, AFrameRunsInItsOrder) {
    Stage game(R"({"name": "a", "Witness": {"chatty": true}})");
    Witness& a = game.get<Witness>("a");
    // Started before the other routine though it must end after it, so the diary shows the place
    // in the frame and not the order of starting.
    a.start(a.noteAfter(endOfFrame(), "end"));
    a.start(a.noteAfter(nextFrame(), "routine"));
    // Destroying and loading are asked for before the step, yet the object lives through the whole
    // frame, and its disable and destroy come last.
    a.object().destroy();
    world().load("empty");
    game.step();
    EXPECT_EQ(diary, (Lines{"a create", "a enable", "a start", "a physics", "a frame", "a routine",
                            "a animate", "a after", "a end", "a disable", "a destroy"}));
    EXPECT_EQ(world().sceneName(), "empty");
}

TEST(Scene, HiddenObjectsSleepAndDisabledBehavioursAreOnlyCreated) {
    Stage game(R"({"name": "p", "hidden": true, "children": [{"name": "a", "Witness": {"chatty": true}}]},
                  {"name": "b", "Witness": {"chatty": true, "enabled": false}})");
    game.step();
    EXPECT_EQ(diary, (Lines{"b create"}));
    // Looking up by name passes over hidden objects.
    EXPECT_FALSE(world().named("a"));
    // The first showing creates and enables; later ones only enable. The calls come at once,
    // without a step, and no start appears because no frame has run in between.
    game["p"].show();
    game["p"].hide();
    game["p"].show();
    EXPECT_EQ(diary, (Lines{"b create", "a create", "a enable", "a disable", "a enable"}));
}

TEST(Scene, ARoutineLivesAsLongAsItsObjectIsShown) {
    // Disabling the behaviour leaves its routine running, while hiding the object or its parent
    // ends it for good: showing it again does not bring it back.
    const struct {
        const char* event;
        void (*happen)(Witness&);
        bool finishes;
    } cases[] = {
        {"nothing", [](Witness&) {}, true},
        {"disabled", [](Witness& w) { w.disable(); }, true},
        {"another name stopped", [](Witness& w) { w.stopRoutines("other"); }, true},
        {"stopped", [](Witness& w) { w.stopRoutines("mine"); }, false},
        {"hidden for a moment", [](Witness& w) { w.object().hide(), w.object().show(); }, false},
        {"parent hidden", [](Witness& w) { w.object().parent()->hide(); }, false},
        {"destroyed", [](Witness& w) { w.object().destroy(); }, false},
        {"scene left", [](Witness&) { world().load("empty"); }, false},
        {"kept, and scene left", [](Witness& w) { w.object().keepAcrossScenes(), world().load("empty"); },
         true},
    };
    for (const auto& c : cases) {
        // A fresh stage for each case, which also clears the diary.
        Stage game(R"({"name": "p", "children": [{"name": "a", "Witness": {}}]})");
        Witness& a = game.get<Witness>("a");
        a.start(a.noteAfter(seconds(0.1f), "done"), "mine");
        c.happen(a);
        // At 60 steps a second, 0.1 seconds takes 6 steps. After 5 nothing may be written, and the
        // sixth separates the routines that survived from the others.
        game.step(5);
        EXPECT_TRUE(diary.empty()) << c.event;
        game.step();
        EXPECT_EQ(diary.size(), c.finishes ? 1u : 0u) << c.event;
    }
}

TEST(Scene, OnlyRealTimePassesWhileTheClockIsStopped) {
    Stage game(R"({"name": "a", "Witness": {}})");
    Witness& a = game.get<Witness>("a");
    // Stops scaled time, so the first routine cannot advance however long the game runs, while the
    // second counts real time.
    gameClock().scale = 0;
    a.start(a.noteAfter(seconds(0.5f), "scaled"));
    a.start(a.noteAfter(realSeconds(0.5f), "real"));
    game.wait(2);
    EXPECT_EQ(diary, (Lines{"a real"}));
    gameClock().scale = 1;
    // The scaled wait is still whole, as none of it passed during the two seconds before.
    game.wait(0.5f);
    EXPECT_EQ(diary, (Lines{"a real", "a scaled"}));
}

TEST(Scene, AnAbsentReferenceIsReportedAndPlayGoesOn) {
    Stage game(R"({"name": "a", "Witness": {"other": "b", "others": ["b"],
                   "actions": ["Witness.useOther", {"call": "Witness.note", "with": "went on"}]}}, {"name": "b"})");
    Witness& a = game.get<Witness>("a");
    game["b"].destroy();
    game.step();
    world().top().addChild("newcomer");  // takes over the slot that b had
    // A new object in the same slot must not bring the old reference back to life.
    EXPECT_FALSE(a.other);

    // The first action fails on the absent object and is reported with scene, object and field;
    // the second still runs.
    a.actions.raise();
    EXPECT_EQ(game.takeErrors(), (Lines{"scene stage: a, Witness: field other is absent"}));
    EXPECT_EQ(diary, (Lines{"a went on"}));
    EXPECT_THROW(a.others[1], SceneError);
    EXPECT_THROW(a.object().child(0), SceneError);
    // A number beyond the end of the list falls back to 0, where indexing throws.
    EXPECT_EQ(a.others.storedIndex(7), 0);
}

TEST(Scene, ThePathOfAFieldMeansTheNearestMatch) {
    // Builds a truck with a bed and a cab. The trailing comma lets the results be joined in front
    // of another object.
    const auto truck = [](const std::string& name) {
        return R"({"name": ")" + name + R"(", "children": [{"name": "bed"}, {"name": "cab", "Witness":
            {"others": ["bed", "/one/bed", "two/#1", "..", "sacks/*"]}}]},)";
    };
    Stage game(truck("one") + truck("two") +
               R"({"name": "sacks", "children": [{"name": "0"}, {"name": "1"}]})");
    Lines paths;
    for (Ref<Object> found : game.get<Witness>("two/cab").others) paths.push_back(found->path());
    // Seen from two's cab, "bed" is the one beside it and not the one in truck one. A leading
    // slash starts at the top, "#1" is the second child, ".." the parent, and "*" stands for all
    // children, so five entries give six objects.
    EXPECT_EQ(paths, (Lines{"two/bed", "one/bed", "two/cab", "two", "sacks/0", "sacks/1"}));
}

TEST(Scene, ABrokenSceneSaysWhatIsWrongAndWhere) {
    // Each row spoils one thing in object a and gives a part of the message it must cause. In the
    // last, the array is left open, so the JSON itself is broken.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Witnes": {})", "a, Witnes: there is no such component"},
        {R"("Witness": {"otter": "a"})", "a, Witness.otter: there is no such field"},
        {R"("Witness": {"others": ["a", "c"]})", "a, Witness.others[1]: there is no \"c\""},
        {R"("Witness": {"other": "x"}, "children": [{"name": "x"}, {"name": "x"}])", "could be a/x or a/x"},
        {R"("Witness": {"chatty": 1})", "should be true or false"},
        {R"("Witness": {"actions": "Witness.sing"})", "Witness has no handler sing"},
        {R"("Witness": {"actions": "Witness.note"})", "needs other arguments"},
        {R"("Witness": {"actions": {"load": "moon"}})", "there is no scene \"moon\""},
        {R"("SpriteRenderer": {"sprite": "no/such/picture"})", "no/such/picture"},
        {R"("AudioSource": {"clip": "no_such_sound"})", "no_such_sound"},
        {R"("at": [1, 2)", "parse error"},
    };
    for (const auto& [members, message] : cases) {
        Stage game(R"({"name": "a", )" + std::string(members) + "}");
        const Lines errors = game.takeErrors();
        // Stops the test when there is no error, as the next line reads the first one.
        ASSERT_EQ(errors.size(), 1u) << members;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

TEST(Scene, ANewParentLeavesAnObjectWhereItIs) {
    Stage game(R"({"name": "hook", "at": [3, 1], "angle": 90, "scale": 2}, {"name": "car", "at": [5, 1]})");
    game["car"].setParent(game["hook"]);
    EXPECT_NEAR(glm::distance(game["car"].position(), Vec3(5, 1, 0)), 0, 1e-5);
    // The car lies 2 to the right of the hook. Turned back by 90 degrees that is 0, -2, and halved
    // for the hook's scale 0, -1.
    EXPECT_NEAR(glm::distance(game["car"].localPosition(), Vec3(0, -1, 0)), 0, 1e-5);
    EXPECT_EQ(game["car"].localScale(), Vec3(0.5f));
    // Moves along the hook's own turned axis, so 1 in x carries hook and car 1 upwards, from 5, 1
    // to 5, 2.
    game["hook"].translate({1, 0, 0});
    EXPECT_NEAR(glm::distance(game["car"].position(), Vec3(5, 2, 0)), 0, 1e-5);
}

TEST(Scene, ACopyRefersToItsOwnParts) {
    Stage game(
        R"({"name": "a", "Witness": {"others": ["x", "b"]}, "children": [{"name": "x"}]}, {"name": "b"})");
    const Ref<Object> copy = world().copy(game["a"], {1, 2, 0});
    // x lies inside the copied object, so the reference moves to the copy's own x; b lies outside
    // and stays shared.
    EXPECT_EQ(copy->get<Witness>().others[0]->path(), "a(Clone)/x");
    EXPECT_EQ(copy->get<Witness>().others[1]->path(), "b");
    EXPECT_TRUE(copy->isActive());
}

}  // namespace
}  // namespace tt

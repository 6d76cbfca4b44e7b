/*
 * Plays the twenty activities of one scene by touch, a test for each, with pictures on the way.
 * Building a Lifter already starts the scene, so a test begins at the activity's first control.
 * Most tests then move with an arrow until the level takes it away, work a button, and let time
 * pass between pictures. The finish comes last, because it waits for the ending and checks that a
 * replay is offered. The one thing a Lifter remembers for itself is the root path of its job.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace tt {
namespace {

// Plays one activity of "BackLifter", whose objects are all under the group `job`.
class Lifter : public Player {
public:
    // Activities up to 13 are stored under their own number and later ones under the next, so 13
    // stays 13 but 14 is stored as 15 and 19 as 20. The job "cars" gives the root "/cars/", to
    // which paths are added without a leading slash.
    Lifter(int activity, const std::string& job)
        : Player("activity_" + std::to_string(activity)), job_("/" + job + "/") {
        // The stored numbers skip 14.
        start("BackLifter", {{"ActivityNumber", activity < 14 ? activity : activity + 1}});
        wait(1.5f);
        shot("start");
    }

    std::string at(const std::string& path) const { return job_ + path; }
    std::string button(const std::string& name = "Work") const { return at("activity/buttons/" + name); }

    // Taps a button three times, as a child who cannot wait does.
    void hammer(const std::string& name = "Work") {
        waitUntil(pressable(button(name)));
        wait(0.35f);  // while it rises into place
        // The point is worked out once, after the button has settled. All three taps go there,
        // even if the first one makes the button go away.
        const Vec2 at = pointOf(button(name));
        for (int taps = 0; taps < 3; ++taps) tap(at);
    }

    // Holds an arrow until the level takes the arrows away.
    void drive(const std::string& arrow = "Right") { holdUntil(arrow, gone(arrow)); }

    // Takes a picture so many seconds after each of `moments`.
    void watch(std::initializer_list<float> moments) {
        // The moments are gaps and add up: {2, 1.7, 2.6} waits until 2, 3.7 and 6.3 seconds after
        // the call.
        for (const float moment : moments) {
            wait(moment);
            shot("at work");
        }
    }

    // One press a round, with pictures of the last but one.
    void work(int rounds, std::initializer_list<float> moments) {
        for (int round = 1; round <= rounds; ++round) {
            hammer();
            // Three rounds give pictures in the second. A single round would give none, as no
            // round is number 0.
            if (round == rounds - 1) watch(moments);
        }
    }

    // `ending` is how long the job takes to show off its work, give or take a second.
    void finish(float ending = 1.2f) {
        waitUntil(shown("finale"), 15);
        wait(ending);
        shot("done");
        waitUntil(shown("LevelUp"), 1);
        // The panel may show before its button can be pressed, so it gets two seconds before
        // Replay is checked.
        wait(2);
        EXPECT_TRUE(canPress("LevelUp/Replay"));
        shot("level up");
    }

private:
    const std::string job_;
};

TEST(Walkthrough, activity_0) {
    Lifter player(0, "cars");
    player.drive();
    player.hammer();
    player.watch({2, 1.7f, 2.6f});
    // The first car must be aboard between the two rounds; the second is checked only at the end.
    EXPECT_TRUE(player.isShown(player.at("truck/Car1")));
    player.hammer();
    player.watch({4});
    player.finish();
    EXPECT_TRUE(player.isShown(player.at("truck/Car2")));
}

TEST(Walkthrough, activity_1) {
    Lifter player(1, "mudHeap");
    // This hold lets go partway for the sake of the picture, and the drive after it covers the
    // rest.
    player.hold("Right", 3.6f);
    player.shot("pushing");
    player.drive();
    player.hammer();
    for (int scoop = 0; scoop < 3; ++scoop) {
        player.hammer("Load");
        if (scoop == 1) player.watch({1.2f, 1.9f, 1.8f});
    }
    player.finish();
}

TEST(Walkthrough, activity_2) {
    Lifter player(2, "concrete");
    // Each load is a round trip, out to the right and back to the left, and only the second is
    // photographed.
    for (int load = 0; load < 3; ++load) {
        player.drive();
        player.hammer();
        if (load == 1) player.watch({4.6f, 1.5f});
        player.drive("Left");
        if (load == 1) player.watch({3.5f, 1.2f});
    }
    player.finish(2.8f);
    EXPECT_EQ(player.count(player.at("site/patches/*")), 0);
}

TEST(Walkthrough, activity_3) {
    Lifter player(3, "unloading");
    for (int load = 0; load < 3; ++load) {
        player.drive();
        if (load == 1) player.shot("arrived");
        player.hammer();
        if (load > 0) player.watch({2});
    }
    // This picture comes 5.7 seconds after the last press, since the loop has already waited 2.
    player.watch({3.7f});
    player.finish(2);
}

TEST(Walkthrough, activity_4) {
    Lifter player(4, "rolling");
    // The arrow is never released here, so it stays held through the pictures and the ending.
    player.press("Right");
    player.watch({2, 2, 2, 1.8f});
    player.finish();
}

TEST(Walkthrough, activity_5) {
    Lifter player(5, "trees");
    for (int tree = 0; tree < 3; ++tree) {
        player.drive();
        player.hammer();
        if (tree == 1) player.watch({1.2f, 0.7f, 2.6f, 1.4f, 3.1f});  // the last after the curtain
    }
    player.finish(2);
    // The two counts belong together: three trees stand in pots and none is left in its old place.
    EXPECT_EQ(player.count(player.at("site/potted/*")), 3);
    EXPECT_EQ(player.count(player.at("site/trees/*")), 0);
}

TEST(Walkthrough, activity_6) {
    Lifter player(6, "pool");
    for (int push = 0; push < 4; ++push) {
        // Only the first push is approached to the right; the other three come from driving back
        // left.
        player.drive(push == 0 ? "Right" : "Left");
        player.hammer();
        player.watch({2.2f});
    }
    player.watch({5.8f});
    player.finish();
}

TEST(Walkthrough, activity_7) {
    Lifter player(7, "holes");
    for (int hole = 0; hole < 6; ++hole) {
        player.drive();
        player.hammer();
        if (hole == 2) player.watch({0.1f, 1.5f, 1.3f});
    }
    player.watch({5.2f});
    player.finish();
}

TEST(Walkthrough, activity_8) {
    Lifter player(8, "litter");
    player.drive();
    player.shot("arrived");
    EXPECT_FALSE(player.canPress(player.at("site/items/*"))) << "the bin comes first";
    player.drag(player.at("site/looseBin"), player.at("truck/bin"));
    for (int item = 0; item < 5; ++item) {
        // The pattern names no particular item, so the same line serves for all five drags.
        player.drag(player.at("site/items/*"), player.at("truck/bin"));
        if (item == 1) player.watch({0.3f, 0.5f, 1});
    }
    player.finish();
}

TEST(Walkthrough, activity_9) {
    Lifter player(9, "pit");
    player.work(3, {1.3f, 1.1f, 0.8f, 1});
    player.finish();
}

TEST(Walkthrough, activity_10) {
    Lifter player(10, "forking");
    // Driving alone does this job, without the button. The moment 0 takes a picture as soon as the
    // arrow is gone.
    for (int car = 0; car < 3; ++car) {
        player.drive();
        if (car == 1) player.watch({0, 2.7f, 1.6f, 3.3f});  // the last after the curtain
    }
    player.finish(3.2f);
}

TEST(Walkthrough, activity_11) {
    Lifter player(11, "roof");
    player.drive();
    player.work(5, {0, 1.45f, 1, 0.8f});
    player.finish();
    // One piece is built in each of the five rounds.
    EXPECT_EQ(player.count(player.at("site/built/*")), 5);
}

TEST(Walkthrough, activity_12) {
    Lifter player(12, "swivelling");
    player.drive();
    player.work(4, {1.2f, 1, 1, 1.2f});
    player.finish();
}

TEST(Walkthrough, activity_13) {
    Lifter player(13, "wrecking");
    player.drive();
    player.hammer();
    player.watch({0.85f, 1.2f});
    // With the press above, this makes 1 + 5 + 6 = 12 rounds. Splitting them puts pictures into
    // the fifth and the eleventh.
    player.work(5, {1.2f});
    player.work(6, {0.85f});
    player.finish();
}

TEST(Walkthrough, activity_14) {
    Lifter player(14, "sandbox");
    player.drive();
    player.hammer();
    player.watch({1.4f, 1.6f});
    // This drive ends at a position instead of at the loss of the arrow: the truck backs up until
    // its x is below 3.9, and then goes right again.
    player.holdUntil("Left", [&] { return player.object(player.at("truck")).position().x < 3.9f; });
    player.watch({0.5f, 1.5f});
    player.drive();
    player.hammer();
    player.finish(4.8f);
}

TEST(Walkthrough, activity_15) {
    Lifter player(15, "playhouse");
    player.drive();
    player.work(2, {1.45f});
    // The 2 + 5 rounds match the seven pieces counted at the end, with pictures in the first and
    // the sixth.
    player.work(5, {1.45f, 1, 1.6f});
    player.finish();
    EXPECT_EQ(player.count(player.at("site/built/*")), 7);
}

TEST(Walkthrough, activity_16) {
    Lifter player(16, "mixing");
    player.hold("Right", 1);
    player.shot("on the way");
    player.drive();
    player.watch({0.2f, 1.3f, 1.6f});
    player.finish();
}

TEST(Walkthrough, activity_17) {
    Lifter player(17, "pumping");
    player.drive();
    player.watch({1});
    for (int pour = 0; pour < 3; ++pour) {
        player.hammer();
        player.watch({1.8f});
    }
    player.finish();
}

TEST(Walkthrough, activity_18) {
    Lifter player(18, "paving");
    player.hammer();
    player.press("Right");
    player.watch({2, 2, 2, 1.8f});
    player.finish();
}

TEST(Walkthrough, activity_19) {
    Lifter player(19, "mowing");
    player.hold("Right", 2.5f);
    player.shot("cutter still up");
    player.tap(player.button());  // a second tap would raise it again
    player.press("Right");
    player.watch({2, 2});
    // The sign to stop is "wayBack" and not a missing arrow, so the held arrow has to be released
    // by hand.
    player.waitUntil(shown("wayBack"));
    player.release();
    // The way out is only half the job, so the finale must not show before the drive back.
    EXPECT_FALSE(player.isShown("finale"));
    player.drive("Left");
    player.finish(1.6f);
}

}  // namespace
}  // namespace tt

#pragma once

#include <map>
#include <set>

#include "headless/command.h"
#include "support/condition.h"

namespace tt {

// Plays the real game with one finger, and can do nothing that a finger cannot:
//
//   TEST(Walkthrough, sacks) {
//       Player player("sacks");
//       player.start("DumpTruck", {{"TruckNumber", 2}});
//       player.holdUntil("Pedal", pressable("sacks/*"));
//       player.drag("sacks/*", "DumpTruck/bed");
//       player.shot("first sack");
//       player.waitUntil(shown("LevelUp"));
//   }
//
// Like a child, it waits until what it wants to press is on the stage, uncovered and has come to rest, so
// a walkthrough seldom needs wait(). When it cannot go on, or on any scene error, the test ends at that
// line with a list of what could be pressed and a picture. place.h tells how to name things.
//
// It leaves build/playthroughs/NAME.inputs, for build/playtest to replay, and NAME/NN-step.png.
class Player {
public:
    static constexpr float kPatience = 40;  // seconds of game time, as all times here

    // Without a name it leaves nothing behind, unless it fails.
    explicit Player(std::string name = {});
    ~Player();

    void seed(unsigned seed);
    void start(const std::string& scene, const Keys& keys = {}, CallSite site = {});

    // Whole gestures.
    void tap(const Place& place);
    void tapUntil(const Place& place, const Condition& done, float patience = kPatience);
    void hold(const Place& place, float seconds);
    void holdUntil(const Place& place, const Condition& done, float patience = kPatience);
    void drag(const Place& thing, const Place& to, float seconds = 0.5f);
    // Carries the tool to and fro over all of the area.
    void rub(const Place& tool, const Place& over, float seconds);
    void rubUntil(const Place& tool, const Place& over, const Condition& done, float patience = kPatience);
    void back();

    // Their pieces, for a picture in mid-gesture or a longer way: press, moveTo, shot, waitUntil, release.
    void press(const Place& place);
    void moveTo(const Place& place, float seconds = 0.5f);  // follows it if it moves
    void scrub(const Place& over, float seconds);
    void scrubUntil(const Place& over, const Condition& done, float patience = kPatience);
    void release();

    void wait(float seconds, CallSite site = {});
    void waitUntil(const Condition& done, float patience = kPatience);
    void waitForScene(const std::string& scene, CallSite site = {});

    void shot(const std::string& step);

    // Looking takes no time and changes nothing.
    bool canPress(const Place& place) const { return place.pressPoint().has_value(); }
    bool isShown(const Place& place) const { return place.isShown(); }
    int count(const Place& place) const;  // how many of its matches are shown
    const Object& object(const Place& place);
    template <class T>
    const T& get(const Place& place) {
        return object(place).get<T>();
    }
    Vec2 pointOf(const Place& place);  // its middle, on the stage
    int key(const std::string& name) const;
    const std::string& scene() const;
    float seconds() const { return game_.frame() * kFrameSeconds; }

    // The world around the game: arrange it before start(), look at it afterwards.
    HeadlessDevice& device() { return game_.device; }
    Settings& settings() { return game_.settings; }

private:
    using Kind = Command::Kind;

    void perform(const Command& command);
    void touch(Kind kind, Vec2 point);
    void passFrames(int frames);
    void repeatUntil(const Condition& done, float patience, const std::function<void()>& act);
    Place waitToSee(const Place& place);
    fs::path savePicture(const std::string& step);
    [[noreturn]] void fail(const std::string& reason);

    const std::string name_;
    const fs::path folder_;
    int starts_ = 0;
    bool startedOnTitle_ = false;  // with an empty store, and never started again
    std::set<std::string> reached_;
    HeadlessGame game_;
    Performer performer_{game_};
    std::vector<Command> performed_;
    std::string errors_;
    CallSite site_;  // of the step being played
    Vec2 finger_{0};
    int shots_ = 0;
};

// Says that the walkthrough of that name, in suite Walkthrough, starts on the title with an empty store and
// reaches these scenes by touch alone. Its player checks that as the test ends, and the tour sees what all of
// them reach without any of them having to run first:
//
//   const ReachesFromTitle plaza("plaza", {"Plaza", "Bridge"});
struct ReachesFromTitle {
    ReachesFromTitle(const std::string& walkthrough, const std::set<std::string>& scenes);
    static const std::map<std::string, std::set<std::string>>& all();
};

// Once a station has led on: each key stands as it changed, or else as it came, and the next one is pictured.
void expectLedOn(Player& player, const Keys& came, const Keys& changed);

}  // namespace tt

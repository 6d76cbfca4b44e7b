/*
 * Turns a test's gestures into commands, runs each on the headless game and records it for replay.
 * Time is counted in frames of the game, so waiting means passing frames until a condition holds
 * or patience runs out. Scene errors gather in a string that is checked after each command and
 * ends the test. A scene is started first, and each press needs the finger to be up.
 */
#include "support/player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"

namespace tt {
namespace {

constexpr int kTapFrames = 3;        // that the finger stays down
constexpr int kTapPauseFrames = 12;  // between repeated taps
constexpr int kDropFrames = 4;       // that it rests on the target before letting go
constexpr int kSettleFrames = 40;    // after which something that keeps moving is pressed anyway
constexpr float kStill = 1;          // pixels a frame
constexpr float kScrubSpeed = 30;    // pixels a frame
constexpr float kScrubRowGap = 40;   // pixels
constexpr float kSmallestScrub = 60;

// An unnamed player takes its folder from the running test, so it can only be made inside one.
fs::path folderFor(const std::string& name) {
    if (!name.empty()) return buildFolder() / "playthroughs" / name;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return buildFolder() / "failures" / (std::string(test.test_suite_name()) + "." + test.name());
}

// A static inside a function is made on first use, so claims declared at namespace scope in other
// files can register whatever the order of initialisation.
std::map<std::string, std::set<std::string>>& claims() {
    static std::map<std::string, std::set<std::string>> claims;
    return claims;
}

// What this test's player has said it reaches from the title, if anything.
const std::set<std::string>* claimOfThisTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test || std::string(test->test_suite_name()) != "Walkthrough") return nullptr;
    const auto claim = claims().find(test->name());
    return claim == claims().end() ? nullptr : &claim->second;
}

// Goes from 0 to 1 and back to 0 as `phase` grows by 2.
float toAndFro(float phase) {
    return 1 - std::abs(std::fmod(phase, 2.0f) - 1);
}

}  // namespace

Player::Player(std::string name) : name_(std::move(name)), folder_(folderFor(name_)) {
    // Pictures from an earlier run would otherwise mix with the new ones.
    fs::remove_all(folder_);
    game_.onError = [this](const std::string& problem) { errors_ += problem + "\n"; };
    game_.onSceneLoad = [this](const std::string& scene) { reached_.insert(scene); };
}

Player::~Player() {
    // Stops the game before the errors are checked, so that those raised while stopping count too.
    // From here on failures are only recorded, as a destructor must not throw.
    game_.stop();
    EXPECT_EQ(errors_, "");
    // A test that has already failed may have broken off early, and its missing scenes would only
    // add noise.
    if (const std::set<std::string>* claim = claimOfThisTest(); claim && !testing::Test::HasFailure()) {
        EXPECT_TRUE(startedOnTitle_) << "it starts once, on \"main\", with an empty store";
        for (const std::string& scene : *claim)
            EXPECT_TRUE(reached_.contains(scene)) << "it never reached " << scene;
    }
    if (name_.empty() && !testing::Test::HasFailure()) return;

    std::string lines;
    for (const Command& command : performed_) lines += command.toLine() + "\n";
    writeFile(folder_.string() + ".inputs", lines);
}

// Everything the player does goes through here, which is why a replay comes out the same.
void Player::perform(const Command& command) {
    // Waits in a row are recorded as one, so three of 1 frame become a single wait of 3. The
    // performer still gets them one by one, which lets conditions and errors be checked at each
    // frame.
    if (command.kind == Kind::Wait && !performed_.empty() && performed_.back().kind == Kind::Wait) {
        performed_.back().number += command.number;
    } else {
        performed_.push_back(command);
    }
    performer_.perform(command);
    // The errors are emptied as they are reported, or the destructor would report them again.
    if (!errors_.empty()) fail(std::exchange(errors_, {}));
}

void Player::touch(Kind kind, Vec2 point) {
    // The finger cannot leave the stage, and where it ends up is where the next moveTo() sets out
    // from.
    finger_ = glm::clamp(point, kWholeStage.min, kWholeStage.max);
    perform({.kind = kind, .x = finger_.x, .y = finger_.y});
}

void Player::passFrames(int frames) {
    for (int i = 0; i < frames; ++i) perform({.kind = Kind::Wait, .number = 1});
}

// The condition is checked before the deadline, so one that already holds costs no time and one
// that comes true on the last frame still passes. Each act must pass at least one frame, or the
// deadline would never come.
void Player::repeatUntil(const Condition& done, float patience, const std::function<void()>& act) {
    const int lastFrame = game_.frame() + framesIn(patience);
    while (!done.holds()) {
        // Set again on each round, because an act such as tap() puts its own site here.
        site_ = done.site;
        if (game_.frame() >= lastFrame) fail("gave up waiting until " + done.description);
        act();
    }
}

void Player::seed(unsigned seed) {
    perform({.kind = Kind::Seed, .number = seed});
}

void Player::start(const std::string& scene, const Keys& keys, CallSite site) {
    site_ = site;
    // True only for a first start on "main" without keys; any later start makes it false again.
    startedOnTitle_ = starts_++ == 0 && scene == "main" && keys.empty();
    perform({Kind::Start, scene, keys});
    passFrames(1);  // nobody is quick enough to touch a scene before it has been drawn
}

void Player::press(const Place& place) {
    site_ = place.site;
    if (performer_.isFingerDown()) fail("cannot press " + place.name() + ": the finger is still down");

    const int lastFrame = game_.frame() + framesIn(kPatience);
    std::optional<Vec2> before;
    // Two sightings a frame apart are needed to tell that the thing is at rest. One that keeps
    // moving is pressed at its 41st sighting. Patience therefore matters only while there is no
    // point to press.
    for (int framesInReach = 0;; passFrames(1)) {
        const std::optional<Vec2> point = place.pressPoint();
        const bool isStill = point && before && glm::distance(*point, *before) <= kStill;
        if (isStill || (point && ++framesInReach > kSettleFrames)) return touch(Kind::Down, *point);
        if (!point && game_.frame() >= lastFrame) {
            fail("cannot press " + place.name() + ": " + place.whyNotPressable());
        }
        before = point;
    }
}

Place Player::waitToSee(const Place& place) {
    site_ = place.site;
    for (int left = framesIn(kPatience); !place.areaInSight(); --left) {
        if (left == 0) fail("cannot reach " + place.name() + ": " + place.whyNotPressable());
        passFrames(1);
    }
    return place.pinned();
}

void Player::moveTo(const Place& place, float seconds) {
    const Place target = waitToSee(place);
    Rect area = *target.areaInSight();
    const Vec2 from = finger_;
    // Even a move of zero seconds takes one frame, which also keeps the division below from being
    // by zero.
    const int frames = std::max(1, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        area = target.areaInSight().value_or(area);  // a target often vanishes as the thing arrives
        // The start stays fixed while the end is read anew, so the last frame, with a share of 1,
        // lands on the target wherever it has moved to.
        touch(Kind::Move, glm::round(blend(from, area.centre(), float(frame) / frames)));
    }
}

void Player::scrubUntil(const Place& over, const Condition& done, float patience) {
    if (done.holds()) return;
    const Place target = waitToSee(over);
    Rect area = *target.areaInSight();
    moveTo(target, 0.25f);

    // Half a stroke is the middle of the area, about where moveTo() leaves the finger.
    float strokes = 0.5f;
    repeatUntil(done, patience, [&] {
        area = target.areaInSight().value_or(area);
        // A point or a very thin area still gets a patch of 60 pixels to rub, and the divisions
        // below stay finite.
        const Vec2 size = glm::max(area.size(), kSmallestScrub);
        // Over an area 300 wide and 200 high, each frame adds 0.1, so ten frames cross it. In that
        // time the finger also moves down by 40 / 200 of the height, which is one row.
        strokes += kScrubSpeed / size.x;
        const Vec2 along(toAndFro(strokes), toAndFro(0.5f + strokes * kScrubRowGap / size.y));
        touch(Kind::Move, glm::round(area.centre() + (along - 0.5f) * size));
    });
}

void Player::scrub(const Place& over, float seconds) {
    // Counted from before the finger travels to the area, so the way there is part of the time.
    // The patience passed below starts later, so it cannot run out first.
    const int lastFrame = game_.frame() + framesIn(seconds);
    scrubUntil(
        over, [&] { return game_.frame() >= lastFrame; }, seconds);
}

void Player::release() {
    perform({Kind::Up});
}

void Player::tap(const Place& place) {
    press(place);
    passFrames(kTapFrames);
    release();
}

void Player::tapUntil(const Place& place, const Condition& done, float patience) {
    repeatUntil(done, patience, [&] {
        // Something hidden or covered between taps is waited for here, where press() would fail
        // once its own patience ran out.
        if (!canPress(place)) return passFrames(1);
        tap(place);
        // The pause is cut short as soon as the condition holds, so no further tap follows.
        for (int i = 0; i < kTapPauseFrames && !done.holds(); ++i) passFrames(1);
    });
}

void Player::hold(const Place& place, float seconds) {
    press(place);
    passFrames(framesIn(seconds));
    release();
}

void Player::holdUntil(const Place& place, const Condition& done, float patience) {
    press(place);
    waitUntil(done, patience);
    release();
}

void Player::drag(const Place& thing, const Place& to, float seconds) {
    press(thing);
    moveTo(to, seconds);
    passFrames(kDropFrames);
    release();
}

void Player::rub(const Place& tool, const Place& over, float seconds) {
    press(tool);
    scrub(over, seconds);
    release();
}

void Player::rubUntil(const Place& tool, const Place& over, const Condition& done, float patience) {
    press(tool);
    scrubUntil(over, done, patience);
    release();
}

void Player::back() {
    perform({Kind::Back});
}

void Player::wait(float seconds, CallSite site) {
    site_ = site;
    passFrames(framesIn(seconds));
}

void Player::waitUntil(const Condition& done, float patience) {
    repeatUntil(done, patience, [this] { passFrames(1); });
}

void Player::waitForScene(const std::string& scene, CallSite site) {
    waitUntil(sceneIs(scene, site));
    passFrames(1);
}

void Player::shot(const std::string& step) {
    if (!name_.empty()) savePicture(step);
}

fs::path Player::savePicture(const std::string& step) {
    ++shots_;
    // The third shot, "first sack", becomes "03-first-sack.png". A slash must go, as it would name
    // a folder.
    std::string file = (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + step;
    std::replace_if(
        file.begin(), file.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
    const fs::path path = folder_ / (file + ".png");
    game_.savePicture(path);
    return path;
}

int Player::count(const Place& place) const {
    const auto found = place.matches();
    return std::count_if(found.begin(), found.end(), [](Object* object) { return object->isActive(); });
}

const Object& Player::object(const Place& place) {
    site_ = place.site;
    // This may be a hidden object, since best() falls back to one when nothing better matches.
    const Object* found = place.best();
    if (!found) fail("there is no " + place.name());
    return *found;
}

Vec2 Player::pointOf(const Place& place) {
    site_ = place.site;
    const std::optional<Rect> area = place.area();
    if (!area) fail("cannot see " + place.name() + ": " + place.whyNotPressable());
    return area->centre();
}

int Player::key(const std::string& name) const {
    return preferences().getInt(name);
}

const std::string& Player::scene() const {
    return world().sceneName();
}

// Ends the test by throwing, so callers may rely on what they have just checked. The failure is
// placed at site_, which is why the steps store their site before anything can go wrong.
void Player::fail(const std::string& reason) {
    std::ostringstream report;
    report << reason << "\nIn \"" << scene() << "\" at frame " << game_.frame() << ", a finger can press:\n";
    for (const auto& [object, rect] : input().targets()) {
        report << "  " << object->path() << " at " << Place(rect.centre()).name() << "\n";
    }
    report << "See " << savePicture("FAILED").string();
    endTest(site_, report.str());
}

ReachesFromTitle::ReachesFromTitle(const std::string& walkthrough, const std::set<std::string>& scenes) {
    // Claims made under the same name add up.
    claims()[walkthrough].insert(scenes.begin(), scenes.end());
}

const std::map<std::string, std::set<std::string>>& ReachesFromTitle::all() {
    return claims();
}

void expectLedOn(Player& player, const Keys& came, const Keys& changed) {
    Keys expected = changed;
    // Inserting leaves keys that are already there alone, so a changed value wins. If A came as 1
    // and B as 2, and A changed to 5, then A must be 5 and B still 2.
    expected.insert(came.begin(), came.end());
    for (const auto& [key, value] : expected) EXPECT_EQ(player.key(key), value) << key;
    player.wait(2.5f);
    player.shot("the next station");
}

}  // namespace tt

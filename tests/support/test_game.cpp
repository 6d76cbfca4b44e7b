/*
 * Drives the game for tests of one behaviour. Hooks collect scene errors and loads, places become
 * input events at their middle, and errors that nobody took become test failures at the end. The
 * first added scene swaps the content folder for a scratch one.
 */
#include "support/test_game.h"

namespace tt {

TestGame::TestGame() {
    onError = [this](const std::string& problem) { errors_.push_back(problem); };
    onSceneLoad = [this](const std::string& scene) { loadedScenes_.push_back(scene); };
}

// The delegated constructor sets the hooks before start(), so they see the first scene too.
TestGame::TestGame(const std::string& scene, const Keys& keys) : TestGame() {
    start(scene, keys);
}

TestGame::~TestGame() {
    // Stopping comes first, so an error raised by it is still reported.
    stop();
    for (const std::string& problem : errors_) ADD_FAILURE() << problem;
}

void TestGame::addScene(const std::string& name, const std::string& json) {
    if (!ownContent_) {
        ownContent_.emplace();
        for (const fs::path& baked : fs::directory_iterator(content)) {
            // "scenes" is not linked, so the write below makes a new folder and leaves the baked
            // one alone.
            if (baked.filename() != "scenes") fs::create_symlink(baked, *ownContent_ / baked.filename());
        }
        content = ownContent_->path();
    }
    ownContent_->write("scenes/" + name + ".json", json);
}

Object& TestGame::operator[](const Place& place) const {
    Object* object = place.best();
    if (!object) endTest(place.site, "there is no " + place.name() + " in " + world().sceneName());
    return *object;
}

void TestGame::waitUntil(const Condition& condition, float seconds) {
    // The condition is tested before the count, so one that comes true on the last frame passes.
    for (int left = framesIn(seconds); !condition.holds(); --left) {
        if (left == 0) endTest(condition.site, "gave up waiting until " + condition.description);
        step();
    }
}

void TestGame::touch(InputEvent::Kind kind, const Place& place, int finger) {
    const auto area = place.area();
    if (!area) endTest(place.site, "cannot touch " + place.name() + ": " + place.whyNotPressable());
    const Vec2 point = fingers_[finger] = area->centre();
    send({kind, finger, point.x, point.y});
}

void TestGame::press(const Place& place, int finger) {
    touch(InputEvent::Kind::FingerDown, place, finger);
}

void TestGame::moveTo(const Place& place, int finger) {
    touch(InputEvent::Kind::FingerMove, place, finger);
}

void TestGame::release(int finger) {
    // A finger lifts where it last touched, even if the object has moved since.
    touch(InputEvent::Kind::FingerUp, fingers_[finger], finger);
}

void TestGame::tap(const Place& place) {
    press(place);
    release();
}

}  // namespace tt

#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "headless/headless_game.h"
#include "support/condition.h"
#include "support/scratch_folder.h"

namespace tt {

// The game for a test of one behaviour, which may reach in and call or change anything:
//
//   TestGame game("DumpTruck", {{"TruckNumber", 2}});  // or "tests/NAME" for tests/scenes/NAME.jsonnet
//   game.get<Manager>("Manager").HitHurdle();
//   game.wait(2.1f);
//   EXPECT_FALSE(game["StarEffect"].isShown());
//
// world(), preferences() and the rest work while it lives. A scene error that the test does not take fails
// it.
class TestGame : public HeadlessGame {
public:
    TestGame();
    explicit TestGame(const std::string& scene, const Keys& keys = {});
    ~TestGame();

    // For a scene that cannot be baked: a broken one, or one with the test's own behaviours (see
    // registerMore). Once one is added, start() finds no baked scene.
    void addScene(const std::string& name, const std::string& json);

    Object& operator[](const Place& place) const;  // ends the test if there is none
    template <class T>
    T& get(const Place& place) const {
        return (*this)[place].get<T>();
    }

    void wait(float seconds) { step(framesIn(seconds)); }
    void waitUntil(const Condition& condition, float seconds = 30);

    // Each takes a frame. They touch the middle of the place, whatever lies over it.
    void press(const Place& place, int finger = 0);
    void moveTo(const Place& place, int finger = 0);
    void release(int finger = 0);
    void tap(const Place& place);

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    // Every scene that was loaded, in order.
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }

private:
    void touch(InputEvent::Kind kind, const Place& place, int finger);

    std::optional<ScratchFolder> ownContent_;
    std::map<int, Vec2> fingers_;
    std::vector<std::string> errors_;
    std::vector<std::string> loadedScenes_;
};

}  // namespace tt

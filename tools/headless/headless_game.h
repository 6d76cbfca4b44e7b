#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/files.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "platform/headless_device.h"
#include "platform/speaker.h"

namespace tt {

class Renderer;

using Keys = std::map<std::string, int>;

inline int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// The whole game with no window, sound or saving, stepped by whoever holds it.
class HeadlessGame {
public:
    HeadlessGame();
    ~HeadlessGame();

    // These take effect at the next start.
    fs::path content = buildFolder() / "content";
    Settings settings;
    Storage* storage = nullptr;  // with one, the store outlasts a start
    std::function<void(Registry&)> registerMore;

    std::function<void(const std::string& scene)> onSceneLoad;  // just before it is created
    std::function<void(const std::string& problem)> onError;
    HeadlessDevice device;

    // Seeds the running game, and every later start.
    void seed(unsigned seed);
    // Begins afresh, with a store that holds only these keys. Throws a SceneError for an unknown scene.
    void start(const std::string& scene, const Keys& keys = {});
    // A fresh engine with no scene in it.
    Engine& restart();
    void stop();

    Engine& engine();                     // throws before the first start
    int frame() const { return frame_; }  // since the start

    void step(int frames = 1);
    // Delivers the event, which takes a frame.
    void send(const InputEvent& event);

    // Nothing is drawn but for these.
    Pixels pixels();
    void savePicture(const fs::path& file);

private:
    SilentSpeaker speaker_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;  // opened by the first picture
    unsigned seed_ = 1;
    int frame_ = 0;
};

}  // namespace tt

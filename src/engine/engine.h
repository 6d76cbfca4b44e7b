#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/settings.h"
#include "platform/input_event.h"

namespace tt {

class Device;
class Registry;
class Speaker;
class Storage;

// Holds the engine's parts and runs the frame. There is one at a time, and while it lives its parts are
// reached by name: world(), input(), preferences(), device() and so on. It draws nothing itself.
class Engine {
public:
    struct Setup {
        std::filesystem::path content;  // the baked content's folder
        Device& device;
        Speaker& speaker;
        std::function<void(Registry&)> registerGame;
        Storage* storage = nullptr;  // without one, nothing is kept
        Settings settings = {};
        unsigned seed = 1;
    };

    explicit Engine(Setup setup);
    ~Engine();

    // Replaces the scene now. Throws a SceneError if there is none of that name.
    void start(const std::string& scene);
    // Builds the scene without waking it, and throws a SceneError for the first thing wrong with it.
    void checkScene(const std::string& scene);

    // The event is delivered at the start of the next frame.
    void post(const InputEvent& event);
    void step();

    // Called with a scene's name just before it is created. Errors go to world().onError.
    std::function<void(const std::string&)> onSceneLoad;

    struct Parts;

private:
    void openRequestedScene();

    std::unique_ptr<Parts> parts_;
};

// The folder that the running engine reads its content from.
const std::filesystem::path& shippedFolder();

}  // namespace tt

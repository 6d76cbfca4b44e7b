// Has the engine build every baked scene, so that a wrong name or path stops the build and not the game.
// Run it in the project's folder.

#include <iostream>

#include "headless/headless_game.h"

namespace tt {
namespace {

std::string sourceOf(const std::string& scene) {
    const std::string stem = scene.starts_with("tests/") ? "tests/scenes" + scene.substr(scene.find('/'))
                                                         : "content/scenes/" + scene;
    return stem + (fs::exists(stem + "/scene.jsonnet") ? "/scene.jsonnet" : ".jsonnet");
}

bool checkScenes() {
    HeadlessGame game;
    Engine& engine = game.restart();
    const fs::path folder = game.content / "scenes";

    bool allWell = true;
    for (const fs::path& file : filesUnder(folder, ".json")) {
        const std::string scene = nameUnder(folder, file);
        try {
            engine.checkScene(scene);
        } catch (const std::exception& error) {
            std::cerr << sourceOf(scene) << ": " << error.what() << '\n';
            allWell = false;
        }
    }
    return allWell;
}

}  // namespace
}  // namespace tt

int main() {
    return tt::checkScenes() ? EXIT_SUCCESS : EXIT_FAILURE;
}

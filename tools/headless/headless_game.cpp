/*
 * Runs one engine at a time on a headless device with a silent speaker. restart builds it from the
 * public fields, start then fills the store and opens a scene, and step and send advance it. The
 * renderer is made for the first picture and kept across restarts.
 */
#include "headless/headless_game.h"

#include "common/png.h"
#include "engine/core/dice.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "game/game.h"

namespace tt {

HeadlessGame::HeadlessGame() = default;

// Defined here because the header only declares Renderer, and unique_ptr needs the full type to
// delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::seed(unsigned seed) {
    seed_ = seed;
    if (engine_) dice() = Dice(seed);
}

Engine& HeadlessGame::restart() {
    // Destroys the old engine first; assigning over it would build the new one while the old still
    // lived.
    stop();
    frame_ = 0;
    const auto registerAll = [this](Registry& registry) {
        registerGame(registry);
        if (registerMore) registerMore(registry);
    };
    engine_ = std::make_unique<Engine>(Engine::Setup{.content = content,
                                                     .device = device,
                                                     .speaker = speaker_,
                                                     .registerGame = registerAll,
                                                     .storage = storage,
                                                     .settings = settings,
                                                     .seed = seed_});
    engine_->onSceneLoad = onSceneLoad;
    world().onError = onError;
    return *engine_;
}

void HeadlessGame::start(const std::string& scene, const Keys& keys) {
    restart();
    // Set before the scene starts, so its creation can already read them.
    for (const auto& [key, value] : keys) preferences().setInt(key, value);
    engine_->start(scene);
}

void HeadlessGame::stop() {
    engine_.reset();
}

Engine& HeadlessGame::engine() {
    if (!engine_) throw std::runtime_error("no scene has been started");
    return *engine_;
}

void HeadlessGame::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Counted first, so a callback during the first step sees frame 1.
        ++frame_;
        engine().step();
    }
}

void HeadlessGame::send(const InputEvent& event) {
    engine().post(event);
    step();
}

Pixels HeadlessGame::pixels() {
    engine();
    if (!renderer_) renderer_ = std::make_unique<Renderer>(openOffscreenSurface(), content);
    return renderer_->picture();
}

void HeadlessGame::savePicture(const fs::path& file) {
    const Pixels stage = pixels();
    writeFile(file, encodePng({stage.width, stage.height, stage.rgba}, PngEffort::Quick));
}

}  // namespace tt

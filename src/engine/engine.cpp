/*
 * Builds the parts, publishes them through free functions such as world() and input(), and
 * advances them one frame at a time. post() queues input between frames; step() ticks the clock,
 * delivers the input, then runs physics, behaviours, routines and tweens in a fixed order. A scene
 * asked for during a frame is opened only near its end, after the objects due for destruction have
 * been dealt with.
 */
#include "engine/engine.h"

#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/core/clock.h"
#include "engine/core/dice.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/real_time.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "engine/store/preferences.h"
#include "engine/ui/controls.h"

namespace tt {
namespace {

// The baked scenes. A name is only ever looked up in the listing, so it cannot lead out of the folder.
class SceneFolder final : public SceneShelf {
public:
    explicit SceneFolder(const std::filesystem::path& folder) {
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
            if (entry.path().extension() != ".json") continue;
            // The key is the path below the folder without its extension, with forward slashes on
            // every platform: park/day.json is found as park/day.
            files_[entry.path().lexically_relative(folder).replace_extension().generic_string()] =
                entry.path();
        }
    }

    bool has(std::string_view name) const override { return files_.find(name) != files_.end(); }

    std::string contents(std::string_view name) const override {
        std::ostringstream text;
        // Only for a name that has() accepts; the lookup is not checked here.
        text << std::ifstream(files_.find(name)->second).rdbuf();
        return text.str();
    }

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

Engine::Parts* running = nullptr;

}  // namespace

// The order matters. Members are built from the top, so setup is there for those that read it, and
// destroyed from the bottom, so the world goes while the other parts still exist.
struct Engine::Parts {
    Setup setup;
    Dice dice{setup.seed};
    Clock clock{};
    Preferences preferences{setup.storage};
    SpriteLibrary sprites{setup.content.string()};
    SoundLibrary sounds{setup.content / "audio"};
    SceneFolder scenes{setup.content / "scenes"};
    Registry registry{};
    Input input{};
    Physics physics{};
    tween::Tweens tweens{};
    World world{registry, scenes};
};

Engine::Engine(Setup setup) : parts_(new Parts{std::move(setup)}) {
    // Tested before `running` is set, so a refused second engine leaves the first in place.
    if (running) throw std::logic_error("only one engine can run at a time");
    running = parts_.get();

    Registry& registry = parts_->registry;
    registry.add<Animation>("Animation");
    registry.add<Animator>("Animator");
    registry.add<RealTime>("RealTime");
    registerAudio(registry);
    registerInterface(registry);
    registerPhysics(registry);
    registerRender(registry);
    if (parts_->setup.registerGame) parts_->setup.registerGame(registry);
}

Engine::~Engine() {
    // Closing and saving both go through the accessors, so `running` must stay set until they are
    // done.
    world().close();
    preferences().save();
    parts_.reset();
    running = nullptr;
}

void Engine::start(const std::string& scene) {
    world().load(scene);
    openRequestedScene();
}

void Engine::checkScene(const std::string& scene) {
    world().load(scene);
    // load() leaves a request; taking it here keeps the next step() from opening a scene that was
    // only to be checked.
    world().check(*world().takeRequestedScene());
}

void Engine::post(const InputEvent& event) {
    input().post(event);
    // No frame may follow once the game is in the background.
    if (event.kind == InputEvent::Kind::FocusLost) preferences().save();
}

void Engine::step() {
    World& world = parts_->world;
    gameClock().tick();

    input().deliver();
    world.startNewBehaviours();
    // A stopped clock skips physics but not the rest of the frame. At a scale of 0.5 there is
    // still one physics step a frame, of 1/120 second.
    if (gameClock().delta() > 0) {
        world.callBehaviours(&Behaviour::onPhysicsStep);
        physics().step(gameClock().delta());
    }
    world.callBehaviours(&Behaviour::onFrame);
    world.routines().resumeDue();
    tween::tweens().step();
    world.callBehaviours(&Behaviour::onAnimate);
    world.callBehaviours(&Behaviour::onAfterFrame);
    world.routines().resumeAtEndOfFrame();
    world.destroyDue();
    openRequestedScene();
    preferences().frame();
}

void Engine::openRequestedScene() {
    const auto scene = world().takeRequestedScene();
    if (!scene) return;
    preferences().save();
    if (onSceneLoad) onSceneLoad(*scene);
    world().open(*scene);
}

// clang-format off
Clock& gameClock() { return running->clock; }
Device& device() { return running->setup.device; }
Dice& dice() { return running->dice; }
Input& input() { return running->input; }
Physics& physics() { return running->physics; }
Preferences& preferences() { return running->preferences; }
const Settings& settings() { return running->setup.settings; }
const std::filesystem::path& shippedFolder() { return running->setup.content; }
SoundLibrary& soundLibrary() { return running->sounds; }
Speaker& speaker() { return running->setup.speaker; }
SpriteLibrary& sprites() { return running->sprites; }
tween::Tweens& tween::tweens() { return running->tweens; }
World& world() { return running->world; }
// clang-format on

}  // namespace tt

/*
 * Starts the game from the command line and drives it frame by frame. main fills the options, play
 * turns them into settings and an App, and runFrames calls App::frame with the time. Each frame
 * posts the input, steps the engine, feeds the speaker and draws if something was stepped, until
 * the device is quitting. Exceptions that reach main become a warning and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/core/pacer.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/store/preferences.h"
#include "game/game.h"
#include "platform/speaker.h"
#include "platform/storage.h"
#include "platform/window.h"

namespace tt {
namespace {

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    std::string scene = kTitleScene;
    std::string dataFolder;
    std::string settingsFile;
    // Taken as main builds its options, so the time logged at the first picture includes reading
    // the flags and the settings.
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

// The game in its window.
class App {
public:
    // Members are built in the order of their declaration, not of this list. The speaker, which
    // has its initializer down there, must stay declared above the engine that is given a
    // reference to it; the same goes for window and storage.
    App(const Options& options, Settings settings)
        : launched_(options.launched),
          window_(openWindow("Tipper Town", options.fullscreen)),
          storage_(openStorage(options.dataFolder)),
          engine_({.content = contentFolder(),
                   .device = window_->device(),
                   .speaker = *speaker_,
                   .registerGame = registerGame,
                   .storage = storage_.get(),
                   .settings = std::move(settings),
                   .seed = std::random_device()()}) {
        // Set before start(), so that the first scene is reported too. It captures this, so the
        // App must stay at one address.
        engine_.onSceneLoad = [this](const std::string& scene) {
            debugLog("Scene " + scene);
            window_->device().resetResolution();  // a race sets it again; nothing else needs to be coarser
        };
        engine_.start(options.scene);
    }

    // False once the game is over.
    bool frame(double now) {
        const std::vector<InputEvent> input = window_->takeInput();
        for (const InputEvent& event : input) engine_.post(event);

        // Out of sight, the game only steps to hear that it has gone there.
        const bool hidden = window_->isHidden();
        // While hidden, the bool gives 0 or 1: three waiting events still make a single step, and
        // the pacer is not asked.
        const int steps = hidden ? !input.empty() : pacer_.stepsDue(now);
        for (int i = 0; i < steps; ++i) engine_.step();

        speaker_->setMuted(hidden);
        speaker_->pump();
        // Follows the steps, so what they changed is saved as well.
        if (hidden) preferences().save();
        if (!hidden && steps > 0) draw();
        return !window_->device().isQuitting();
    }

private:
    void draw() {
        const std::shared_ptr<Surface> surface = window_->surface();
        // A renderer belongs to the surface it was built with. When that is gone it is dropped,
        // and a new one is made once there is a surface again.
        if (!surface) return renderer_.reset();
        if (!renderer_) renderer_.emplace(surface, contentFolder());
        renderer_->draw();
        window_->present();
        if (!shown_) {
            shown_ = true;
            const std::chrono::duration<double, std::milli> time =
                std::chrono::steady_clock::now() - launched_;
            debugLog("On screen " + std::to_string(std::lround(time.count())) + " ms after launch");
        }
    }

    std::chrono::steady_clock::time_point launched_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Speaker> speaker_ = openSpeaker();
    Engine engine_;
    std::optional<Renderer> renderer_;
    Pacer pacer_{kFramesPerSecond};
    bool shown_ = false;
};

void play(const Options& options) {
    // Comes first, so that messages from reading the settings and opening the window are printed
    // too.
    if (options.verbose) listenToDebugLog(warn);
    Settings settings = options.settingsFile.empty() ? Settings() : Settings::fromFile(options.settingsFile);
    settings.check(settingKind);
    const auto app = std::make_shared<App>(options, std::move(settings));
    // The callback shares ownership of the App, which therefore lives as long as runFrames keeps
    // the callback, even if play has returned.
    runFrames([app](double now) { return app->frame(now); });
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) {
    tt::Options options;
    CLI::App flags("Tipper Town: trucks, diggers and tractors for small children.", "tippertown");
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_option("--scene", options.scene, "Begin in this scene, not on the title")->type_name("NAME");
    flags.add_option("--data-dir", options.dataFolder, "Keep progress in this folder")->type_name("DIR");
    flags.add_option("--settings", options.settingsFile, "Read settings from this JSON file")
        ->type_name("FILE");
    flags.add_flag("--verbose", options.verbose, "Print the debug log");
    try {
        flags.parse(argc, argv);
        tt::play(options);
        return 0;
    } catch (const CLI::Success& help) {
        // CLI11 throws Success for --help. It also derives from std::exception, so this handler
        // must stand first, or asking for help would end as an error. A mistyped flag is no
        // Success and goes to the handler below.
        return flags.exit(help);
    } catch (const std::exception& error) {
        tt::warn(std::string("tippertown: ") + error.what());
        return 1;
    }
}

// Measures every scene: bench [PART_OF_A_NAME]. A scene is timed at rest, and then at work by replaying
// the walkthroughs that ./test left in build/playthroughs.

#include <cstdio>
#include <fstream>

#include "bench/metered_surface.h"
#include "bench/reference_frame.h"
#include "bench/timing.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "headless/command.h"

namespace tt {
namespace {

constexpr double kStepBudget = 0.2;  // milliseconds, on average
constexpr double kLoadBudget = 100;
constexpr double kFrameTime = 1000.0 / 60;  // a step that takes longer makes the child wait for a frame
constexpr int kFramesAtRest = 180;
constexpr int kFramesBetweenLooks = 20;
constexpr double kBusier = 1.1;  // how much more a frame must cost than the busiest so far to be timed

// Times are in milliseconds.
struct Figures {
    // From the timed start, or from a slower load that a step set off later.
    double load = 0;
    double firstDraw = 0;  // with the decoding of its pictures
    int frames = 0;
    double allSteps = 0;
    double worstStep = 0;
    int lateSteps = 0;
    double worstDraw = 0;
    double worstShare = 0;  // of the reference frame, timed just after it: the machine's pace drifts
    // The fill comes from the costliest frame that was timed, but the calls are the most seen in
    // any look, perhaps at another frame.
    MeteredSurface::Reading busiest;

    // A scene without timed frames gets 0 instead of a division by zero.
    double meanStep() const { return allSteps / std::max(frames, 1); }
};

// Runs the game without a screen and draws it separately, so that steps and drawing are timed
// apart. Figures are kept by scene name, and a scene's time at rest and its share of the
// walkthroughs end up in the same entry.
class Bench {
public:
    explicit Bench(std::string filter) : filter_(std::move(filter)) {
        // measureFrame() compares this count before and after a step to tell whether the step
        // loaded a scene.
        game_.onSceneLoad = [this](const std::string&) { ++loads_; };
        game_.onError = [this](const std::string& problem) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            allWell_ = false;
        };
    }
    // Members are destroyed in reverse order, so without this the game would still be running when
    // the counters that its callbacks change are gone.
    ~Bench() { game_.stop(); }

    // The result tells only whether the game reported problems. Going over budget is marked in the
    // table but does not make the run fail.
    bool run() {
        const double reference = reference_.time();
        startUp();
        const fs::path scenes = game_.content / "scenes";
        for (const fs::path& file : filesUnder(scenes, ".json")) {
            const std::string scene = nameUnder(scenes, file);
            if (isWanted(scene)) measureAtRest(scene);
        }
        for (const fs::path& file : filesUnder(buildFolder() / "playthroughs", ".inputs")) replay(file);
        print(reference);
        return allWell_;
    }

private:
    bool isWanted(const std::string& scene) const {
        return !scene.starts_with("tests/") && scene.find(filter_) != std::string::npos;
    }

    // Or whichever scene came first would be charged for the sounds, shaders and atlas page that all share.
    void startUp() {
        const double time = cpuMilliseconds([&] {
            game_.start(kTitleScene);
            dryRun();
        });
        std::printf("Starting up takes %.1f ms, once.\n", time);
    }

    void measureAtRest(const std::string& scene) {
        figures_[scene].load = cpuMilliseconds([&] { game_.start(scene); });
        // This has to follow the start directly, while the scene's pictures are not decoded yet.
        // The dry run leaves out the filling, so mostly the preparation is measured.
        figures_[scene].firstDraw = cpuMilliseconds([&] { dryRun(); });
        for (int i = 0; i < kFramesAtRest; ++i) measureFrame([&] { game_.step(); });
    }

    void replay(const fs::path& file) {
        Performer performer(game_);
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            const Command command = Command::parse(line);
            if (command.kind == Command::Kind::Wait) {
                // Waiting is split into single steps, because the performer would take them all in
                // one call and no single frame could be judged.
                for (unsigned i = 0; i < command.number; ++i) measureFrame([&] { game_.step(); });
            } else if (command.kind == Command::Kind::Seed || command.kind == Command::Kind::Start) {
                renderer_.forgetPictures();  // or one scene's tasks would all pile up in the atlas
                performer.perform(command);
            } else {
                // A touch is timed like a step, so whatever it sets off within the call counts
                // towards the scene's figures.
                measureFrame([&] { performer.perform(command); });
            }
        }
        // Replaces the seed that the walkthrough set, so that it does not carry over into the next
        // file.
        game_.seed(1);
    }

    template <class Step>
    void measureFrame(Step&& step) {
        const int loadsBefore = loads_;
        const double time = cpuMilliseconds(step);
        // The name is read after the step, so a step that changes the scene is charged to the new
        // one.
        if (!isWanted(world().sceneName())) return;

        Figures& figures = figures_[world().sceneName()];
        // A step that loads a scene counts as loading alone. Otherwise every change of scene would
        // show up as a late step and spoil the mean.
        if (loads_ != loadsBefore) {
            figures.load = std::max(figures.load, time);
            return;
        }
        figures.allSteps += time;
        figures.worstStep = std::max(figures.worstStep, time);
        if (time > kFrameTime) ++figures.lateSteps;
        // The count is kept per scene: the 180 frames at rest give 9 looks, at frames 20, 40 and
        // so on up to 180.
        if (++figures.frames % kFramesBetweenLooks == 0) measureDrawing(figures);
    }

    // Counts one frame from zero. The surface withholds clearing and drawing while the flag is
    // set, but still makes textures, so the renderer's own preparations do happen.
    MeteredSurface::Reading dryRun() {
        surface_->reading = {};
        surface_->dryRun = true;
        renderer_.draw();
        surface_->dryRun = false;
        return surface_->reading;
    }

    // Timing a real drawing is slow, so a dry run first estimates whether it is worth it. With a
    // busiest cost of 2, a frame of 2.1 is passed over and one of 2.3 is timed, as the limit is 2
    // * 1.1 = 2.2.
    void measureDrawing(Figures& figures) {
        const MeteredSurface::Reading reading = dryRun();
        // Done before the return below, as a frame that is cheap to fill may still need the most
        // calls.
        figures.busiest.calls = std::max(figures.busiest.calls, reading.calls);
        if (reading.cost() <= figures.busiest.cost() * kBusier) return;

        figures.busiest.stagesFilled = reading.stagesFilled;
        figures.busiest.stagesSampled = reading.stagesSampled;
        // finish() belongs to the measured work: GL may queue the drawing and carry it out later,
        // outside the measurement.
        const double draw = bestOfThree([&] {
            renderer_.draw();
            surface_->finish();
        });
        figures.worstDraw = std::max(figures.worstDraw, draw);
        figures.worstShare = std::max(figures.worstShare, draw / reference_.time());
    }

    void print(double reference) const {
        std::printf(
            "Processor time in ms. The reference frame takes %.1f here. Budgets: load %g, step %g.\n"
            "Late are the steps that alone took longer than a frame, %.1f.\n\n",
            reference, kLoadBudget, kStepBudget, kFrameTime);
        std::printf("%-20s %7s %8s %7s %7s %7s %5s %7s %6s %6s %7s %6s\n", "scene", "load", "1st draw",
                    "frames", "step", "worst", "late", "draw", "x ref", "fill", "sampled", "calls");
        for (const auto& [scene, figures] : figures_) {
            // One late step is enough, however low the mean. Drawing has no budget here.
            const bool isOver =
                figures.load > kLoadBudget || figures.meanStep() > kStepBudget || figures.lateSteps > 0;
            std::printf("%-20s %7.1f %8.1f %7d %7.3f %7.2f %5d %7.1f %6.2f %6.1f %7.1f %6d%s\n",
                        scene.c_str(), figures.load, figures.firstDraw, figures.frames, figures.meanStep(),
                        figures.worstStep, figures.lateSteps, figures.worstDraw, figures.worstShare,
                        figures.busiest.stagesFilled, figures.busiest.stagesSampled, figures.busiest.calls,
                        isOver ? "  over budget" : "");
        }
    }

    const std::string filter_;
    HeadlessGame game_;
    // Must stay above the renderer and the reference frame, which are built from it in the order
    // of declaration. The same holds for the game, whose content folder the renderer takes.
    std::shared_ptr<MeteredSurface> surface_ = std::make_shared<MeteredSurface>(openOffscreenSurface());
    Renderer renderer_{surface_, game_.content};
    ReferenceFrame reference_{*surface_};
    std::map<std::string, Figures> figures_;
    int loads_ = 0;
    bool allWell_ = true;
};

}  // namespace
}  // namespace tt

// The try covers the whole function, so a failure while the bench is being built is also reported
// and turned into an exit status.
int main(int argc, char** argv) try {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-'))
        throw std::runtime_error("usage: bench [PART_OF_A_NAME]");
    return tt::Bench(argc == 2 ? argv[1] : "").run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}

#pragma once

#include <algorithm>
#include <optional>
#include <utility>

namespace tt {

// Turns the display's uneven time into whole steps of the game, so many a second.
class Pacer {
public:
    explicit Pacer(double stepsPerSecond) : stepsPerSecond_(stepsPerSecond) {}

    // How many steps to take at this time, in seconds.
    int stepsDue(double now) {
        const double passed = now - std::exchange(last_, now).value_or(now - 1 / stepsPerSecond_);
        owed_ = std::min(owed_ + passed * stepsPerSecond_, kMostOwed);
        // One step may come half a step early, but a second only when it is wholly due. With that slack, a
        // display that runs at about the game's rate gets exactly one step a picture, however it jitters.
        const int steps = owed_ < 0.5 ? 0 : std::max(1, static_cast<int>(owed_));
        owed_ -= steps;
        return steps;
    }

private:
    // After a longer stall the game goes on from where it was.
    static constexpr double kMostOwed = 6;

    double stepsPerSecond_;
    std::optional<double> last_;
    double owed_ = 0;
};

}  // namespace tt

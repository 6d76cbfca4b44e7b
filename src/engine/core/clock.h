#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace tt {

// All time is counted in frames, so a game does not depend on the machine that plays it.
class Clock {
public:
    float scale = 1;  // 0 stops scaled time

    void tick() {
        ++frame_;
        delta_ = kFrameSeconds * scale;
        now_ += static_cast<double>(scale) / kFramesPerSecond;
    }

    std::int64_t frame() const { return frame_; }
    float delta() const { return delta_; }  // scaled seconds in this frame
    double now() const { return now_; }     // scaled seconds since launch
    double realNow() const { return static_cast<double>(frame_) / kFramesPerSecond; }

private:
    std::int64_t frame_ = 0;
    float delta_ = kFrameSeconds;
    double now_ = 0;
};

Clock& gameClock();

}  // namespace tt

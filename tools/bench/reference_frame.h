#pragma once

#include <memory>
#include <vector>

#include "platform/surface.h"

namespace tt {

// The yardstick for drawing, so that figures from different machines can be compared: an opaque backdrop and
// 150 turned, blended sprites of 200 x 200 pixels.
class ReferenceFrame {
public:
    explicit ReferenceFrame(Surface& surface);
    // Its processor time, in milliseconds.
    double time();

private:
    Surface& surface_;
    std::unique_ptr<Texture> sky_, toy_;
    std::vector<Vertex> backdrop_, sprites_;
};

}  // namespace tt

#pragma once

#include "platform/surface.h"

namespace tt {

// The yardstick for drawing, so that figures from different machines can be compared: the processor time,
// in milliseconds, of an opaque backdrop and 150 turned, blended sprites of 200 x 200 pixels.
double timeReferenceFrame(Surface& surface);

}  // namespace tt

#pragma once

namespace tt::job {

// The twenty activities: the back lifter's entries of Activities, Trucks and DropButtons.
// clang-format off
enum Job {
    kCars,      kMudHeap, kConcrete,   kUnloading, kRolling,
    kTrees,     kPool,    kHoles,      kLitter,    kPit,
    kForking,   kRoof,    kSwivelling, kWrecking,  kSandbox,
    kPlayhouse, kMixing,  kPumping,    kPaving,    kMowing,
};
// clang-format on

// Counts that the plaza and the bridge keep too.
constexpr int kDigsInPit = 3;
constexpr int kRodsInRoof = 5;

}  // namespace tt::job

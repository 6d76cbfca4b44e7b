#pragma once

#include <string_view>

#include "engine/store/preferences.h"

// The stored numbers through which one scene hands the story to the next. They are never cached.
namespace tt::story {

struct Key {
    std::string_view name;

    int get() const { return preferences().getInt(name); }
    void set(int value) const { preferences().setInt(name, value); }
    bool is(int value) const { return get() == value; }
};

inline constexpr Key Turn{"Turn"};    // the step of the chain
inline constexpr Key Turn2{"Turn2"};  // the hub's page
inline constexpr Key Turn3{"Turn3"};  // how far the hauling of the stones has come
inline constexpr Key activityNumber{"activityNumber"};
inline constexpr Key TruckNumber{"TruckNumber"};
inline constexpr Key LevelNumber{"LevelNumber"};
inline constexpr Key PetrolNumber{"PetrolNumber"};
inline constexpr Key DriverNumber{"DriverNumber"};
inline constexpr Key CurrentCar{"CurrentCar"};

// The values of Turn, each named for the station that it leads to.
namespace turn {
inline constexpr int kSowing = 0, kSpreading = 1, kMowing = 2, kFetchingWater = 5, kWatering = 6,
                     kTendingCorn = 7, kGrowing = 8, kSpraying = 9, kTractorRepair = 10, kHarvesting = 11,
                     kFlatTyre = 12, kCrushing = 13;
inline constexpr int kHauling = 20;  // on both pages; the rest are the apple page's
inline constexpr int kFirstPetrol = 50, kDiggerPuzzle = 19, kPickupPuzzle = 21, kPickupRepair = 22,
                     kOrchardMowing = 23, kPlanting = 24, kSecondPetrol = 25, kOrchardSpraying = 26,
                     kOrchardWatering = 27, kLastWash = 28, kApplePicking = 29;
}  // namespace turn

// Values of activityNumber: stretches of the corn story.
namespace activity {
inline constexpr int kPloughing = 0, kLoading = 2, kSowing = 3, kWatering = 4, kHarvest = 5;
}  // namespace activity

// Values of TruckNumber: the vehicles that the stories use.
namespace vehicle {
inline constexpr int kDumpTruck = 0, kExcavator = 1, kTractor = 2, kHarvester = 3, kPickup = 4, kBackhoe = 5;
}  // namespace vehicle

// Values of Turn3.
namespace hauling {
inline constexpr int kNotYet = 0, kPending = 1, kDone = 2;
}  // namespace hauling

inline constexpr int kCornPage = 0;
inline constexpr int kApplePage = 1;
inline constexpr int kNeutral = 100;  // as Turn or activityNumber, it selects no task

inline bool onApplePage() {
    return Turn2.is(kApplePage);
}

}  // namespace tt::story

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
inline constexpr Key Turn3{"Turn3"};  // the tractor's sixth task: 0 not yet, 1 pending, 2 done
inline constexpr Key activityNumber{"activityNumber"};
inline constexpr Key TruckNumber{"TruckNumber"};
inline constexpr Key LevelNumber{"LevelNumber"};
inline constexpr Key PetrolNumber{"PetrolNumber"};
inline constexpr Key DriverNumber{"DriverNumber"};
inline constexpr Key CurrentCar{"CurrentCar"};

inline constexpr int kCornPage = 0;
inline constexpr int kApplePage = 1;
inline constexpr int kNeutral = 100;  // as Turn or activityNumber, it selects no task

inline bool onApplePage() {
    return Turn2.is(kApplePage);
}

}  // namespace tt::story

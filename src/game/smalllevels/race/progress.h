#pragma once

#include <string>
#include <string_view>

#include "game/common/story.h"

// What the race mode keeps in the store.
namespace tt::race {

inline constexpr int kYes = 3;  // how a key says open, owned, reached or switched on

inline constexpr story::Key Coins{"Coins"};
inline constexpr story::Key SelectedLevel{"SelectedLevel"};
inline constexpr story::Key SelectedCar{"SelectedCar"};
inline constexpr story::Key home{"home"};  // 1 on the way back from a race

// A row of keys, each a fixed text and the number of a level or a truck.
struct Keys {
    std::string_view prefix;

    int get(int number) const { return preferences().getInt(name(number)); }
    void set(int number, int value) const { preferences().setInt(name(number), value); }
    bool has(int number) const { return get(number) == kYes; }
    void grant(int number) const { set(number, kYes); }
    std::string name(int number) const { return std::string(prefix) + std::to_string(number); }
};

inline constexpr Keys Level{"Level"};
inline constexpr Keys Car{"Car"};
inline constexpr Keys Engine{"Engine"};
inline constexpr Keys Speed{"Speed"};
inline constexpr Keys Suspension{"Suspension"};
inline constexpr Keys Fuel{"Fuel"};

// Stops at the largest number that the store can hold.
void earn(int coins);
// Takes the price if there are coins enough.
bool pay(int price);

}  // namespace tt::race

/*
 * Adds to and takes from the coins kept in the store.
 */
#include "game/smalllevels/race/progress.h"

#include <algorithm>
#include <limits>

namespace tt::race {

void earn(int coins) {
    // Lowers the old sum before adding, since adding first could overflow: 10 short of the largest
    // int, earning 100 gives exactly that largest int.
    Coins.set(std::min(Coins.get(), std::numeric_limits<int>::max() - coins) + coins);
}

bool pay(int price) {
    if (Coins.get() < price) return false;
    Coins.set(Coins.get() - price);
    return true;
}

}  // namespace tt::race

/*
 * Fills, shuffles and maps plain values; the array functions work in place, and those that return
 * a span return the whole one they were given.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/dice.h"
#include "game/common/extension_methods.h"

namespace tt::ExtensionMethods {
namespace {

template <class T>
std::span<T> firstOf(std::span<T> array, std::size_t count) {
    // The index reported is the last one needed: 5 values for an array of 3 report index 4.
    if (count > array.size())
        failIndex("the array", static_cast<int>(count) - 1, static_cast<int>(array.size()));
    return array.first(count);
}

}  // namespace

std::span<int> GenerateRandArray(std::span<int> ary, int maxN) {
    if (maxN < 0) return ary;
    const std::span<int> filled = maxN == 0 ? ary : firstOf(ary, static_cast<std::size_t>(maxN));
    std::iota(filled.begin(), filled.end(), 0);
    ShuffleArray(filled);
    return ary;
}

// Each entry is drawn from those after it, which keep their order.
std::span<int> ShuffleArray(std::span<int> ary) {
    for (auto next = ary.begin(); next != ary.end(); ++next) {
        // Drawing index 2 from 0 1 2 3 gives 2 0 1 3, and the next draw starts at the second
        // entry.
        const auto drawn = next + dice().whole(0, static_cast<int>(ary.end() - next));
        std::rotate(next, drawn, drawn + 1);
    }
    return ary;
}

float SetRange(const Object&, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
               float newEndLimit) {
    // With 0 to 10 mapped to 0 to 1, 5 gives 0.5 and 15 gives 1.5. The old limits must differ, as
    // their distance is the divisor.
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) +
           newStartLimit;
}

void BoolControl(std::span<bool> obj, bool mode) {
    std::fill(obj.begin(), obj.end(), mode);
}

std::span<bool> CheckLevels(std::span<bool> obj, std::string_view str) {
    // The text 101 sets the first three entries to true, false, true and leaves later ones as they
    // were.
    std::transform(str.begin(), str.end(), firstOf(obj, str.size()).begin(), [](char c) { return c != '0'; });
    return obj;
}

}  // namespace tt::ExtensionMethods

#pragma once

#include <cstdint>

namespace tt {

// Random numbers that are the same on every platform for the same seed.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 1) : state_(seed) {}

    // `min` up to but not including `max`; `min` when there is nothing between them.
    int whole(int min, int max) {
        return max <= min ? min : min + static_cast<int>(next() % static_cast<std::uint32_t>(max - min));
    }

    // Both ends included.
    float real(float min, float max) {
        constexpr std::uint32_t kSteps = (1u << 24) - 1;
        return min + (max - min) * (static_cast<float>(next() & kSteps) / kSteps);
    }

private:
    std::uint32_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15u;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    std::uint64_t state_;
};

// The game's one random source.
Dice& dice();

}  // namespace tt

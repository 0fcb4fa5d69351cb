#pragma once
// The one seeded random source of the game.

#include <cstdint>
#include <random>

namespace Tolvo::Engine {

class Random {
public:
    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    /// An integer with min <= n < max; min when the range is empty.
    static int Range(int min, int max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    /// A float with min <= x <= max.
    static float Range(float min, float max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_real_distribution<float>(min, max)(Generator());
    }
    /// A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Generator() {
        static std::mt19937_64 generator(1);
        return generator;
    }
};

}  // namespace Tolvo::Engine

#pragma once
// The one seedable source of every random number in the game.

#include <cstdint>
#include <random>

namespace korvel {

class random_source {
public:
    explicit random_source(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A whole number from lo to hi, both included.
    int between(int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    // A real number in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace korvel

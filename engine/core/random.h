#pragma once
// The one seedable pseudo-random generator behind the engine's random
// functions and the game's helpers. Deterministic for a given seed.
#include <cstdint>
#include <random>

namespace engine {

/// A uniform pseudo-random generator. `Random::global()` is the shared one;
/// `--seed` reseeds it.
class Random {
public:
    /// A generator seeded with `seed`.
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    /// The process-wide generator.
    static Random& global();
    /// Restarts the sequence from `seed`.
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    /// Double in [0, 1).
    double nextDouble();
    /// Float in [0, 1], both ends included (the engine's "value").
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine

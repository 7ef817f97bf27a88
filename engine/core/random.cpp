#include "engine/core/random.h"

namespace engine {

Random& Random::global() {
    static Random instance(1);
    return instance;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + value() * (maxInclusive - minInclusive);
}

double Random::nextDouble() {
    // 53 random bits, so the result is strictly below 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::value() {
    // 24 random bits over [0, 2^24], so both 0 and 1 can come up.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    return static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
}

}  // namespace engine

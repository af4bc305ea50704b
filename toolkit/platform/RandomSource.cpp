// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/RandomSource.h"

#include <array>
#include <chrono>

namespace toolkit {

// Randomize() and Seed() each restart the one engine whose sequence later Below() calls consume,
// so either discards the position reached before.
void RandomSource::Randomize() {
    std::random_device entropy;
    std::array<std::uint32_t, std::mt19937_64::state_size * 2> words{};
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = entropy();
    // XOR mixes the clock in without discarding the entropy already drawn.
    words[0] ^= static_cast<std::uint32_t>(now);
    words[1] ^= static_cast<std::uint32_t>(now >> 32);
    std::seed_seq seq(words.begin(), words.end());
    engine_.seed(seq);
}

void RandomSource::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int RandomSource::Below(int n) {
    // Both bounds are inclusive: n = 6 gives 0 to 5, n = 0 an invalid range.
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(engine_);
}

}  // namespace toolkit

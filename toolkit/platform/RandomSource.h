// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace toolkit {

// The run's one random generator. Randomize() seeds it once from the clock mixed with the
// system's entropy, filling its whole state, so every order of 128 numbers is reachable.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    void Randomize();
    void Seed(std::uint64_t seed);

    // A uniformly distributed integer in 0 … n−1 (n ≥ 1), by rejection, never by modulo.
    virtual int Below(int n);

private:
    std::mt19937_64 engine_;
};

}  // namespace toolkit

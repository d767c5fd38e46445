// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/ClockSeededDraws.h"

#include <chrono>
#include <ctime>

namespace kadrelo {

ClockReading ClockSeededDraws::systemClock() {
    const auto fine = std::chrono::high_resolution_clock::now().time_since_epoch();
    return {static_cast<std::int64_t>(std::time(nullptr)),
            static_cast<std::uint64_t>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(fine).count())};
}

ClockSeededDraws::ClockSeededDraws(Clock clock) : m_clock(std::move(clock)) {}

std::uint32_t ClockSeededDraws::mix(ClockReading reading) {
    // splitmix64 finaliser over both readings, folded to 32 bits.
    std::uint64_t z =
        static_cast<std::uint64_t>(reading.seconds) * 0x9E3779B97F4A7C15ULL ^ reading.ticks;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z ^ (z >> 32));
}

void ClockSeededDraws::reseed() {
    std::uint32_t seed = mix(m_clock());
    if (m_seeded && seed == m_lastSeed)
        ++seed;
    m_lastSeed = seed;
    m_seeded = true;
    m_engine.seed(seed);
}

std::int32_t ClockSeededDraws::next() {
    if (!m_seeded)
        reseed();
    // The engine yields 32 bits; the top 31 make a non-negative draw.
    return static_cast<std::int32_t>(m_engine() >> 1);
}

} // namespace kadrelo

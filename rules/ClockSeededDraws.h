// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The draws a real game uses: a Mersenne Twister reseeded from the clock at every start.
#pragma once

#include "rules/DrawSource.h"

#include <cstdint>
#include <functional>
#include <random>

namespace kadrelo {

// A reading of the clock: calendar seconds and a fine-grained tick count.
struct ClockReading {
    std::int64_t seconds = 0;
    std::uint64_t ticks = 0;
};

class ClockSeededDraws final : public DrawSource {
public:
    using Clock = std::function<ClockReading()>;

    // The system clock: time since the epoch in seconds and a high-resolution tick count.
    static ClockReading systemClock();

    explicit ClockSeededDraws(Clock clock = systemClock);

    void reseed() override;
    std::int32_t next() override;

    std::uint32_t lastSeed() const { return m_lastSeed; }

private:
    // Seconds alone would hand two games started in the same second the same code, so the
    // seed mixes in the fine clock, and a seed equal to the one before is never used twice.
    static std::uint32_t mix(ClockReading reading);

    Clock m_clock;
    std::mt19937 m_engine;
    std::uint32_t m_lastSeed = 0;
    bool m_seeded = false;
};

} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/ClockSeededDraws.h"
#include "rules/SecretCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace kadrelo {
namespace {

constexpr ClockReading someMoment{1700000000, 123456789};

// A clock stuck on one reading that counts how often it is read.
struct FrozenClock {
    ClockReading reading;
    int* reads;
    ClockReading operator()() const {
        ++*reads;
        return reading;
    }
};

bool fourDifferentDigits(const SecretCode& code) {
    const std::set<int> digits(code.digits().begin(), code.digits().end());
    return digits.size() == 4 && *digits.begin() >= 0 && *digits.rbegin() <= 9;
}

// Two games started without the clock moving on must not get the same seed; before the fix
// two games started in the same second shared their secret.
TEST(ClockSeededDraws, FrozenClockNeverGivesTheSameSeedTwiceInARow) {
    int reads = 0;
    ClockSeededDraws draws(FrozenClock{someMoment, &reads});

    draws.reseed();
    std::uint32_t previous = draws.lastSeed();
    for (int start = 2; start <= 50; ++start) {
        draws.reseed();
        SCOPED_TRACE(start);
        ASSERT_NE(draws.lastSeed(), previous);
        previous = draws.lastSeed();
    }
    EXPECT_EQ(reads, 50);
}

TEST(ClockSeededDraws, FrozenClockStillMakesValidSecrets) {
    int reads = 0;
    ClockSeededDraws draws(FrozenClock{someMoment, &reads});
    for (int start = 1; start <= 20; ++start) {
        const SecretCode code = SecretCode::make(draws);
        SCOPED_TRACE(code.text());
        EXPECT_TRUE(fourDifferentDigits(code));
    }
}

TEST(ClockSeededDraws, SameReadingInFreshSourcesGivesTheSameSeedAndDraws) {
    int reads = 0;
    ClockSeededDraws first(FrozenClock{someMoment, &reads});
    ClockSeededDraws second(FrozenClock{someMoment, &reads});
    first.reseed();
    second.reseed();
    EXPECT_EQ(first.lastSeed(), second.lastSeed());
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(first.next(), second.next()) << "draw " << i;

    const SecretCode a = SecretCode::make(first);
    const SecretCode b = SecretCode::make(second);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(fourDifferentDigits(a)) << a.text();
}

// Games started within the same second differ by the fine clock alone.
TEST(ClockSeededDraws, SameSecondDifferentTicksGivesDifferentSeeds) {
    const std::vector<ClockReading> readings{
        {1700000000, 0}, {1700000000, 1}, {1700000000, 2}, {1700000000, 1000000}, {0, 0}, {0, 1}};
    std::set<std::uint32_t> seeds;
    for (const ClockReading& reading : readings) {
        int reads = 0;
        ClockSeededDraws draws(FrozenClock{reading, &reads});
        draws.reseed();
        seeds.insert(draws.lastSeed());
    }
    EXPECT_EQ(seeds.size(), readings.size());
}

TEST(ClockSeededDraws, DrawsAreNonNegativeAndUseAll31Bits) {
    int reads = 0;
    ClockSeededDraws draws(FrozenClock{someMoment, &reads});
    draws.reseed();
    std::int32_t highest = 0;
    bool anyOdd = false;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t draw = draws.next();
        ASSERT_GE(draw, 0) << "draw " << i;
        highest = std::max(highest, draw);
        anyOdd = anyOdd || draw % 2 == 1;
    }
    // Ten thousand draws all below 2^30 would mean the top bit is never set.
    EXPECT_GE(highest, std::int32_t{1} << 30);
    EXPECT_TRUE(anyOdd);
}

// A draw before any start seeds from the clock once, as a start would have.
TEST(ClockSeededDraws, DrawWithoutReseedSeedsFromTheClockOnce) {
    int reads = 0;
    ClockSeededDraws unseeded(FrozenClock{someMoment, &reads});
    ClockSeededDraws seeded(FrozenClock{someMoment, &reads});
    seeded.reseed();
    reads = 0;

    EXPECT_EQ(unseeded.next(), seeded.next());
    EXPECT_EQ(unseeded.next(), seeded.next());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(unseeded.lastSeed(), seeded.lastSeed());
}

} // namespace
} // namespace kadrelo

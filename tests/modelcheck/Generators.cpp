// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/Generators.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace modelcheck {

namespace {

using Four = std::array<int, oracle::slotCount>;

// Weights 5:2:1 pick from 0 to 20 five times in eight, from any non-negative value twice, and from
// three fixed large values once; the small range makes digits repeat once taken modulo 10.
rc::Gen<std::int32_t> drawValue() {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    return rc::gen::weightedOneOf<std::int32_t>({
        {5, rc::gen::inRange<std::int32_t>(0, 20)},
        {2, rc::gen::inRange<std::int32_t>(0, largest)},
        {1, rc::gen::element(largest, std::int32_t{largest - 7}, std::int32_t{1000000000})},
    });
}

// The first four of the digits 0 to 9 shuffled.
Four anyFour() {
    std::array<int, oracle::tileCount> pool{};
    std::iota(pool.begin(), pool.end(), 0);
    // Each of the first four positions swaps with a random one at or after it, so the four kept
    // are different digits from 0 to tileCount - 1.
    for (std::size_t i = 0; i < 4; ++i)
        std::swap(pool[i], pool[*rc::gen::inRange<std::size_t>(i, pool.size())]);
    Four four{};
    std::copy_n(pool.begin(), four.size(), four.begin());
    return four;
}

Four shuffled(Four four) {
    // The last position could only swap with itself, so it is skipped; every other position swaps
    // with one at or after it.
    for (std::size_t i = 0; i + 1 < four.size(); ++i)
        std::swap(four[i], four[*rc::gen::inRange<std::size_t>(i, four.size())]);
    return four;
}

} // namespace

rc::Gen<std::vector<std::int32_t>> drawScript() {
    return rc::gen::exec([] {
        // From 0 to 8 values, since the upper bound is exclusive; an empty script leaves every
        // draw to drawOf's counting fallback.
        const auto length = *rc::gen::inRange<std::size_t>(0, 9);
        return *rc::gen::container<std::vector<std::int32_t>>(length, drawValue());
    });
}

rc::Gen<Four> guessInMind(const std::string& secret) {
    return rc::gen::exec([secret] {
        // Kinds 0 to 2 give the secret in place, 3 and 4 any four, 5 the secret's digits moved; a
        // secret not four long, such as "" before a game, always gives any four.
        const int kind = *rc::gen::inRange(0, 6);
        if (secret.size() != 4 || (kind >= 3 && kind < 5))
            return anyFour();
        Four digits{};
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i] = secret[i] - '0';
        return kind < 3 ? digits : shuffled(digits);
    });
}

rc::Gen<Four> fillOrder() {
    // Shuffling 0, 1, 2, 3 gives a random order of the slot indices.
    return rc::gen::exec([] { return shuffled({0, 1, 2, 3}); });
}

} // namespace modelcheck

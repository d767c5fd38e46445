// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Hits and blows of one guess, and the result code written from them ("1H2B").
#pragma once

#include "rules/SecretCode.h"

#include <array>
#include <string>

namespace kadrelo {

// A guess as the four slots hold it, left to right; -1 stands for an empty slot.
using Guess = std::array<int, 4>;

struct ResultCode {
    int hits = 0;
    int blows = 0;

    // "4H0B": every digit in its place.
    bool isCracked() const { return hits == 4; }
    std::string text() const;
    bool operator==(const ResultCode&) const = default;
};

// Every guess position is compared with every secret position: a match in the same place is a
// hit, anywhere else a blow. An empty slot (-1) matches nothing.
ResultCode score(const SecretCode& secret, const Guess& guess);

} // namespace kadrelo

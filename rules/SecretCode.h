// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The code the player has to crack: four different digits, a leading 0 allowed.
#pragma once

#include "rules/DrawSource.h"

#include <array>
#include <string>

namespace kadrelo {

class SecretCode {
public:
    using Digits = std::array<int, 4>;

    SecretCode() = default;
    // Takes the digits as they are; make() is what guarantees they differ.
    explicit SecretCode(const Digits& digits) : m_digits(digits) {}

    // Reseeds the source, draws d1 to d4, then redraws d2, d3 and d4 in that order while each
    // equals an earlier digit. The first digit is never redrawn and a fixed digit never changes.
    static SecretCode make(DrawSource& draws);

    const Digits& digits() const { return m_digits; }
    int operator[](int position) const { return m_digits[static_cast<std::size_t>(position)]; }
    // The four digits joined, leading zero kept: "0592".
    std::string text() const;

    bool operator==(const SecretCode&) const = default;

private:
    Digits m_digits{};
};

} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/SecretCode.h"

namespace kadrelo {

namespace {

int drawDigit(DrawSource& draws) {
    return static_cast<int>(draws.next() % 10);
}

} // namespace

SecretCode SecretCode::make(DrawSource& draws) {
    draws.reseed();
    // All four draws come first; only then are the repeats redrawn.
    int d1 = drawDigit(draws);
    int d2 = drawDigit(draws);
    int d3 = drawDigit(draws);
    int d4 = drawDigit(draws);
    while (d2 == d1)
        d2 = drawDigit(draws);
    while (d3 == d1 || d3 == d2)
        d3 = drawDigit(draws);
    while (d4 == d1 || d4 == d2 || d4 == d3)
        d4 = drawDigit(draws);
    return SecretCode({d1, d2, d3, d4});
}

std::string SecretCode::text() const {
    std::string text;
    for (int digit : m_digits)
        text += static_cast<char>('0' + digit);
    return text;
}

} // namespace kadrelo

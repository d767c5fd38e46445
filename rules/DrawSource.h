// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Where the secret code's random draws come from. The game reseeds it at every start;
// tests replace it with a scripted sequence.
#pragma once

#include <cstdint>

namespace kadrelo {

class DrawSource {
public:
    virtual ~DrawSource() = default;

    // Called once at every game start, before the four draws.
    virtual void reseed() = 0;
    // The next draw: a non-negative 31-bit value, 0 to 2147483647.
    virtual std::int32_t next() = 0;
};

} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A colour of the board as red, green and blue, 0 to 255 each.
#pragma once

namespace kadrelo {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Colour&) const = default;
};

} // namespace kadrelo

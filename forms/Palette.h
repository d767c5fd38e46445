// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Turns the board's colours into Qt colours.
#pragma once

#include "rules/Colour.h"

#include <QColor>

namespace forms {

inline QColor toQColor(kadrelo::Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace forms

// Turns the board's colour values into Qt colours.
#pragma once

#include "rules/Colour.h"

#include <QColor>

namespace forms {

inline QColor toQColor(kadrelo::Colour colour) {
    return {kadrelo::redOf(colour), kadrelo::greenOf(colour), kadrelo::blueOf(colour)};
}

// The main window's background.
inline constexpr kadrelo::Colour clGreen = 0x008000;

} // namespace forms

// Colours of the board, as 0x00BBGGRR values (blue in the high byte, red in the low one).
#pragma once

#include <cstdint>

namespace kadrelo {

using Colour = std::uint32_t;

inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clSilver = 0xC0C0C0;

constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace kadrelo

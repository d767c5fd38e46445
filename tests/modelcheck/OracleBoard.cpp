// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/OracleBoard.h"

#include <algorithm>

namespace oracle {

std::optional<int> Board::slot(int index) const {
    if (index < 0 || index >= slotCount || m_slots.at(static_cast<std::size_t>(index)) == noDigit)
        return std::nullopt;
    return m_slots.at(static_cast<std::size_t>(index));
}

Mark Board::mark(int digit) const {
    if (digit < 0 || digit >= tileCount)
        return Mark::none;
    const std::array marks{Mark::none, Mark::fuchsia, Mark::black};
    return marks.at(static_cast<std::size_t>(m_rightClicks.at(static_cast<std::size_t>(digit))));
}

bool Board::isPlaced(int digit) const {
    return digit >= 0 && digit < tileCount && std::count(m_slots.begin(), m_slots.end(), digit) > 0;
}

bool Board::isFull() const {
    return std::count(m_slots.begin(), m_slots.end(), noDigit) == 0;
}

std::string Board::guessText() const {
    std::string text;
    for (int digit : m_slots) {
        if (digit != noDigit)
            text += static_cast<char>('0' + digit);
    }
    return text;
}

} // namespace oracle

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/Board.h"

#include <algorithm>

namespace kadrelo {

std::optional<int> Board::slot(int index) const {
    return isSlot(index) ? m_slots[static_cast<std::size_t>(index)] : std::nullopt;
}

bool Board::isPlaced(int digit) const {
    return std::find(m_slots.begin(), m_slots.end(), digit) != m_slots.end();
}

bool Board::isFull() const {
    return std::all_of(m_slots.begin(), m_slots.end(),
                       [](const std::optional<int>& slot) { return slot.has_value(); });
}

Mark Board::mark(int digit) const {
    return isDigit(digit) ? m_marks[static_cast<std::size_t>(digit)] : Mark::none;
}

std::string Board::guessText() const {
    std::string text;
    for (const std::optional<int>& slot : m_slots) {
        if (slot)
            text += static_cast<char>('0' + *slot);
    }
    return text;
}

Guess Board::guess() const {
    Guess guess{};
    for (std::size_t index = 0; index < m_slots.size(); ++index)
        guess[index] = m_slots[index].value_or(-1);
    return guess;
}

void Board::clear() {
    m_slots.fill(std::nullopt);
}

void Board::unmark() {
    m_marks.fill(Mark::none);
}

bool Board::placeTile(int digit, int slot) {
    if (!isDigit(digit) || !isSlot(slot) || isPlaced(digit))
        return false;
    m_slots[static_cast<std::size_t>(slot)] = digit;
    return true;
}

bool Board::exchangeSlots(int from, int to) {
    if (!isSlot(from) || !isSlot(to))
        return false;
    std::swap(m_slots[static_cast<std::size_t>(from)], m_slots[static_cast<std::size_t>(to)]);
    return true;
}

bool Board::placeInFirstEmptySlot(int digit) {
    auto* const empty = std::find(m_slots.begin(), m_slots.end(), std::nullopt);
    if (empty == m_slots.end())
        return false;
    return placeTile(digit, static_cast<int>(empty - m_slots.begin()));
}

std::optional<int> Board::lastFilledSlot() const {
    const auto filled =
        std::find_if(m_slots.rbegin(), m_slots.rend(),
                     [](const std::optional<int>& slot) { return slot.has_value(); });
    if (filled == m_slots.rend())
        return std::nullopt;
    return static_cast<int>(m_slots.rend() - filled) - 1;
}

bool Board::emptyLastFilledSlot() {
    const std::optional<int> last = lastFilledSlot();
    if (!last)
        return false;
    m_slots[static_cast<std::size_t>(*last)].reset();
    return true;
}

void Board::stepMark(int digit) {
    if (!isDigit(digit))
        return;
    Mark& mark = m_marks[static_cast<std::size_t>(digit)];
    switch (mark) {
    case Mark::none:
        mark = Mark::fuchsia;
        break;
    case Mark::fuchsia:
        mark = Mark::black;
        break;
    case Mark::black:
        mark = Mark::none;
        break;
    }
}

} // namespace kadrelo

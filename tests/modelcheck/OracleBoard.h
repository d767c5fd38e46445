// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The oracle's board: the four slots and the ten tiles' marks, read in the words of
// rules/Board.h. It is plain data the oracle's game (OracleGame.h) changes itself; written apart
// from rules/, it keeps a slot as a digit or -1 and a mark as the number of right-clicks on the
// tile.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace oracle {

inline constexpr int tileCount = 10;
inline constexpr int slotCount = 4;
// What an empty slot holds.
inline constexpr int noDigit = -1;

// Right-clicks on a tile step its mark: none, fuchsia, black, none again.
enum class Mark { none, fuchsia, black };

class Board {
public:
    // The digit at the slot's index (0 is the leftmost); none for an empty slot or no slot.
    std::optional<int> slot(int index) const;
    Mark mark(int digit) const;
    // The tile of the digit sits in a slot.
    bool isPlaced(int digit) const;
    bool isFull() const;
    // The filled slots' digits, left to right.
    std::string guessText() const;
    // The slots as they are scored: a digit, or -1 for an empty slot.
    const std::array<int, slotCount>& guess() const { return m_slots; }

private:
    friend class Game;

    std::array<int, slotCount> m_slots{noDigit, noDigit, noDigit, noDigit};
    // Right-clicks on each tile since the marks were last taken off, modulo 3.
    std::array<int, tileCount> m_rightClicks{};
};

} // namespace oracle

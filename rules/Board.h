// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The board where a guess is composed: four slots, each empty or holding a digit, and the ten
// digit tiles with the marks the player has put on them. A tile is placed while its digit
// sits in a slot; no digit is ever in two slots. The board knows nothing of whether a game
// runs: Game decides when these operations may be used, and BoardLook how the board looks.
#pragma once

#include "rules/ResultCode.h"

#include <array>
#include <optional>
#include <string>

namespace kadrelo {

// The player's note on a tile, stepped by a right-click: none -> fuchsia -> black -> none.
enum class Mark { none, fuchsia, black };

class Board {
public:
    static constexpr int tileCount = 10;
    static constexpr int slotCount = 4;
    using Slots = std::array<std::optional<int>, slotCount>;

    static bool isDigit(int digit) { return digit >= 0 && digit < tileCount; }
    static bool isSlot(int index) { return index >= 0 && index < slotCount; }

    // The slots from left to right (index 0 is the leftmost).
    const Slots& slotContents() const { return m_slots; }
    std::optional<int> slot(int index) const;
    // The tile of this digit sits in a slot.
    bool isPlaced(int digit) const;
    // Every slot holds a digit: the guess can be submitted.
    bool isFull() const;
    Mark mark(int digit) const;
    // The slots' digits joined, left to right; empty slots add nothing.
    std::string guessText() const;
    // The slots as a guess to score; an empty slot is -1.
    Guess guess() const;

    // Every slot empty, every tile free again; the marks stay.
    void clear();
    // Every mark taken off.
    void unmark();

    // The tile of `digit` goes into the slot; the digit the slot held goes back to its tile.
    // Refused for a tile that is already placed, or a digit or slot that does not exist.
    bool placeTile(int digit, int slot);
    // Two slots exchange what they hold (an empty slot too, which moves a digit). A slot
    // exchanged with itself stays as it is; the exchange is still taken.
    bool exchangeSlots(int from, int to);
    // Keyboard play: the tile goes into the first empty slot, exactly as placeTile() there.
    bool placeInFirstEmptySlot(int digit);
    // Keyboard play: the rightmost filled slot is emptied and its tile freed.
    bool emptyLastFilledSlot();
    // The index of the rightmost filled slot, the one emptyLastFilledSlot() empties.
    std::optional<int> lastFilledSlot() const;
    // One step of the marking cycle on the tile, placed or not.
    void stepMark(int digit);

private:
    Slots m_slots{};
    std::array<Mark, tileCount> m_marks{};
};

} // namespace kadrelo

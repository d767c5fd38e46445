// Everything a board shows, taken at once, so a test can say "nothing changed" in one check,
// and readable printing for when it did.
#pragma once

#include "rules/Board.h"

#include <array>
#include <ios>
#include <ostream>

namespace kadrelo {

inline void PrintTo(const PanelState& panel, std::ostream* os) {
    const auto flags = os->flags();
    *os << "{tag " << panel.tag << " \"" << panel.caption << "\" colour 0x" << std::hex
        << panel.color << " font 0x" << panel.fontColor << std::dec << ' ' << panel.fontSize
        << (panel.dragMode == DragMode::dmAutomatic ? " automatic}" : " manual}");
    os->flags(flags);
}

namespace fakes {

struct BoardSnapshot {
    std::array<PanelState, Board::tileCount> tiles;
    std::array<PanelState, Board::slotCount> slots;
    bool okEnabled = false;

    bool operator==(const BoardSnapshot&) const = default;
};

inline BoardSnapshot snapshot(const Board& board) {
    BoardSnapshot snap;
    for (int digit = 0; digit < Board::tileCount; ++digit)
        snap.tiles[static_cast<std::size_t>(digit)] = board.tile(digit);
    for (int index = 0; index < Board::slotCount; ++index)
        snap.slots[static_cast<std::size_t>(index)] = board.slot(index);
    snap.okEnabled = board.okEnabled();
    return snap;
}

inline void PrintTo(const BoardSnapshot& snap, std::ostream* os) {
    *os << "\n  slots:";
    for (const PanelState& slot : snap.slots) {
        *os << ' ';
        PrintTo(slot, os);
    }
    *os << "\n  OK " << (snap.okEnabled ? "on" : "off") << "\n  tiles:";
    for (const PanelState& tile : snap.tiles) {
        *os << "\n    ";
        PrintTo(tile, os);
    }
}

} // namespace fakes
} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// How the board looks: what each tile and slot shows for the state of the game (its phase,
// the board and the celebration's tick). Every colour and font size of the board lives here.
#pragma once

#include "rules/Colour.h"
#include "rules/Game.h"

#include <string>

namespace kadrelo {

// The main window's background behind the board.
inline constexpr Colour boardBackground{0, 128, 0};

struct PanelLook {
    std::string caption;
    Colour colour;
    Colour fontColour;
    int fontPoints = 0;
    // A left press starts dragging it.
    bool draggable = false;

    bool operator==(const PanelLook&) const = default;
};

// The tile of `digit` (0 to 9).
PanelLook tileLook(const Game& game, int digit);
// The slot at `index` (0 to 3, left to right).
PanelLook slotLook(const Game& game, int index);

} // namespace kadrelo

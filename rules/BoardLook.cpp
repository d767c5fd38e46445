// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/BoardLook.h"

namespace kadrelo {

namespace {

constexpr Colour yellow{255, 255, 0};
constexpr Colour fuchsia{255, 0, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour blue{0, 0, 255};
constexpr Colour grey{128, 128, 128};
constexpr Colour aqua{0, 255, 255};
constexpr Colour red{255, 0, 0};
constexpr Colour silver{192, 192, 192};

// Font sizes in points: a tile that can be used, a tile that cannot (placed, or no game), and
// the slots, whose size never changes.
constexpr int usablePoints = 18;
constexpr int fixedPoints = 14;
constexpr int slotPoints = 22;

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

Colour markColour(Mark mark) {
    switch (mark) {
    case Mark::none:
        return yellow;
    case Mark::fuchsia:
        return fuchsia;
    case Mark::black:
        return black;
    }
    return yellow;
}

bool showsTheCrackedCode(const Game& game) {
    return game.phase() == Phase::celebrating || game.phase() == Phase::celebrated;
}

// Every odd blink shows the celebration's colours and sizes swapped; every even one, the last
// included, shows the decoration itself.
bool blinkSwapped(const Game& game) {
    return game.phase() == Phase::celebrating && game.celebrationTick() % 2 == 1;
}

} // namespace

PanelLook tileLook(const Game& game, int digit) {
    PanelLook look;
    look.caption = digitText(digit);
    if (showsTheCrackedCode(game)) {
        // The cracked code's decoration: along the board from 1 to 9 and then 0, the tiles
        // alternate small yellow ones with grey digits and large fuchsia ones with blue digits.
        const bool first = digit % 2 == 1;
        const bool swapped = blinkSwapped(game);
        look.colour = first != swapped ? yellow : fuchsia;
        look.fontColour = first ? grey : blue;
        look.fontPoints = first != swapped ? fixedPoints : usablePoints;
        return look;
    }
    look.colour = markColour(game.board().mark(digit));
    // With no game every tile is small and grey; during one, a placed tile is, until it leaves
    // its slot.
    const bool small = game.phase() == Phase::idle || game.board().isPlaced(digit);
    look.fontColour = small ? grey : blue;
    look.fontPoints = small ? fixedPoints : usablePoints;
    look.draggable = game.canDragTile(digit);
    return look;
}

PanelLook slotLook(const Game& game, int index) {
    PanelLook look;
    if (const std::optional<int> digit = game.board().slot(index))
        look.caption = digitText(*digit);
    const bool swapped = blinkSwapped(game);
    look.colour = swapped ? red : aqua;
    look.fontColour = swapped ? silver : blue;
    look.fontPoints = slotPoints;
    look.draggable = game.canDragSlot(index);
    return look;
}

} // namespace kadrelo

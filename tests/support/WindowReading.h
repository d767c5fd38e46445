// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What the main window shows, read off its widgets in the game's terms: a panel as the
// kadrelo::PanelLook it draws, the history's lines, and the whole window at one moment, to
// compare with itself later (input that must change nothing) or with its game
// (ShowsItsGame.h).
#pragma once

#include "rules/BoardLook.h"
#include "tests/support/GameWindows.h"
#include "toolkit/Panel.h"

#include <QColor>
#include <QListWidget>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace kadrelo {

// {"7" #ffff00/#808080 14pt fixed}, for test failures.
std::string describe(const PanelLook& look);
void PrintTo(const PanelLook& look, std::ostream* os);

} // namespace kadrelo

namespace guitest {

kadrelo::Colour colourOf(const QColor& colour);
// The caption, the colours, the caption's size and whether a left press drags it.
kadrelo::PanelLook lookOf(const toolkit::Panel& panel);
// The history list's lines, top to bottom.
std::vector<std::string> historyOf(const QListWidget& list);

// Everything the main window shows of a game.
struct WindowLook {
    std::array<kadrelo::PanelLook, kadrelo::Board::tileCount> tileLooks;
    std::array<kadrelo::PanelLook, kadrelo::Board::slotCount> slotLooks;
    // What assistive technology reads for each.
    std::array<std::string, kadrelo::Board::tileCount> tileNames;
    std::array<std::string, kadrelo::Board::slotCount> slotNames;
    // OK and Clear as offered, whether or not the window takes input.
    bool okEnabled = false;
    bool clearEnabled = false;
    bool windowEnabled = false;
    std::string title;
    std::vector<std::string> history;
    int currentRow = -1;
    // The result dialog's caption and label, shown or not.
    std::string resultVerdict;
    std::string resultLabel;

    bool operator==(const WindowLook&) const = default;
};

WindowLook lookOf(const GameWindows& windows);
// What differs between two looks of the window, each as "what is X, expected Y".
std::vector<std::string> differences(const WindowLook& seen, const WindowLook& expected);
void PrintTo(const WindowLook& look, std::ostream* os);

} // namespace guitest

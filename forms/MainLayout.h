// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The main window as the game was drawn: every control's rectangle (pixels at 96 dots per inch),
// object name and caption, the tab order, the menu with its shortcut, and the celebration's
// timer. The form wires its handlers to them; nothing here knows the game's state.
#pragma once

#include "rules/Board.h"
#include "toolkit/Announcer.h"
#include "toolkit/MainForm.h"
#include "toolkit/Panel.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace forms {

struct MainControls {
    // The tiles by digit (pnl0 .. pnl9) and the slots left to right (pnlAns1 .. pnlAns4).
    std::array<toolkit::Panel*, kadrelo::Board::tileCount> tiles{};
    std::array<toolkit::Panel*, kadrelo::Board::slotCount> answerSlots{};
    // The board the keyboard plays on and a screen reader hears (pnlBoard, and where the build
    // speaks by the focus its twin pnlBoard2): over the slots, drawing nothing, letting the mouse
    // through.
    toolkit::Announcer* board = nullptr;
    QListWidget* lstHB = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdStart = nullptr;
    QAction* mnuStart = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;
    QTimer* Timer1 = nullptr;
};

// Builds the controls on the form's client area and menu bar. スタート is the default button,
// クリア the cancel button.
MainControls layOutMainWindow(toolkit::MainForm& form);

} // namespace forms

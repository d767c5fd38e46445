// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The game's windows for a test, built and wired as the program builds them: the main window
// frmMain over the draws the test gives, then the result dialog frmAns and the About box fAbout
// parented to it and attached. The main window's controls are found once, by the object names
// it gives them; the test shows the windows when it is ready.
#pragma once

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/Main.h"
#include "rules/Board.h"
#include "rules/DrawSource.h"
#include "rules/Game.h"
#include "toolkit/Panel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

namespace guitest {

class GameWindows {
public:
    explicit GameWindows(kadrelo::DrawSource& draws);
    // Lets go of the mouse buttons a test still holds, then closes the windows.
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Shows the main window and waits until it is on the screen; false if it never came.
    bool show();

    forms::TfrmMain* frmMain() const { return m_frmMain.get(); }
    forms::TfrmAns* frmAns() const { return m_frmAns; }
    forms::TfAbout* fAbout() const { return m_fAbout; }
    const kadrelo::Game& game() const { return m_frmMain->game(); }

    // The tile of a digit (pnl0 .. pnl9) and the slot at the game's index (pnlAns1 is 0).
    toolkit::Panel* tile(int digit) const;
    toolkit::Panel* slot(int index) const;
    // What the tiles and slots stand on.
    QWidget* board() const;
    QPushButton* cmdOk() const { return m_buttons.at(0); }
    QPushButton* cmdClear() const { return m_buttons.at(1); }
    QPushButton* cmdStart() const { return m_buttons.at(2); }
    QListWidget* lstHB() const { return m_history; }
    QTimer* timer1() const { return m_timer; }
    // The result dialog's label.
    QLabel* lblAns() const { return m_lblAns; }
    // The menus (mnuGame, mnuHelp) and their actions (mnuStart, mnuExit, mnuAbout).
    QMenu* menu(const char* name) const;
    QAction* action(const char* name) const;

private:
    std::unique_ptr<forms::TfrmMain> m_frmMain;
    forms::TfrmAns* m_frmAns = nullptr;
    forms::TfAbout* m_fAbout = nullptr;
    // The tiles by digit, then the slots from the left.
    std::array<toolkit::Panel*, kadrelo::Board::tileCount + kadrelo::Board::slotCount> m_panels{};
    // cmdOk, cmdClear, cmdStart.
    std::array<QPushButton*, 3> m_buttons{};
    QListWidget* m_history = nullptr;
    QTimer* m_timer = nullptr;
    QLabel* m_lblAns = nullptr;
};

} // namespace guitest

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The main window frmMain and the game's flow: its handlers, named after the events they answer,
// pass each event to the game and draw what the game then holds; starting a game asks first
// whether to give up one in play and reveals its secret; a result is shown in the result dialog
// and acknowledged there; a cracked code blinks on Timer1 and ends with the question whether to
// play again. The controls are laid out in MainLayout, drawn by MainView, and played from the
// keyboard by KeyboardPlay. Tests find the controls by their object names.
#pragma once

#include "forms/KeyboardPlay.h"
#include "forms/MainLayout.h"
#include "forms/MainView.h"
#include "rules/DrawSource.h"
#include "rules/Game.h"
#include "toolkit/MainForm.h"

#include <string>

namespace forms {

class TfAbout;
class TfrmAns;

class TfrmMain : public toolkit::MainForm {
    Q_OBJECT

public:
    explicit TfrmMain(kadrelo::DrawSource& draws, QWidget* parent = nullptr);

    // The result dialog and the About box, created after this window.
    void attachDialogs(TfrmAns* frmAns, TfAbout* fAbout);

    const kadrelo::Game& game() const { return m_game; }

    // Handlers, one per event of the window.
    void FormCreate();
    bool FormCloseQuery();
    bool FormDragOver(QWidget* source) const;
    void pnlAns1DragDrop(toolkit::Panel* target, QWidget* source);
    void pnl1MouseDown(toolkit::Panel* tile, Qt::MouseButtons buttons);
    void cmdClearClick();
    void mnuStartClick();
    void cmdOkClick();
    void mnuExitClick();
    void mnuAboutClick();
    void Timer1Timer();
    // The result dialog's OK, as it reaches this window.
    void frmAnsAcknowledged();

protected:
    // Asks FormCloseQuery() first, however the window is closed, and stays open on its no.
    void closeEvent(QCloseEvent* event) override;
    // Keys reach keyboard play first, wherever the focus is among the window's controls.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Before a game in play is abandoned, by Start or by closing the window: the question and,
    // on Yes, the reveal of its secret. Returns whether the caller may go on.
    bool giveUpConfirmed();
    void showAns();
    // Draws the game, and keeps the celebration's timer running exactly while the board blinks.
    void render();
    // Puts `text` where a screen reader hears it: on the board, which takes the keyboard.
    void say(const std::string& text) const;
    // The tile's digit or the slot's index (0 for pnlAns1) of a panel of this window; -1 for
    // anything else.
    int digitOf(const QWidget* panel) const;
    int slotOf(const QWidget* panel) const;

    kadrelo::Game m_game;
    MainControls m_controls;
    MainView m_view;
    KeyboardPlay m_keyboard;
    TfrmAns* m_frmAns = nullptr;
    TfAbout* m_fAbout = nullptr;
};

} // namespace forms

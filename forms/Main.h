// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The main window frmMain: the board of ten tiles (pnl0 .. pnl9) and four slots (pnlAns1 ..
// pnlAns4), the buttons cmdStart, cmdOk and cmdClear, the history list lstHB, the menu and the
// celebration's Timer1. Its handlers, named after the events they answer, pass each event to
// the game and then draw what the game holds. Tests find the controls by their object names.
#pragma once

#include "rules/BoardLook.h"
#include "rules/DrawSource.h"
#include "rules/Game.h"
#include "toolkit/Announcer.h"
#include "toolkit/MainForm.h"
#include "toolkit/Panel.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstddef>
#include <optional>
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
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keyboard play, by the key map: digit keys and Backspace compose a guess without dragging,
    // wherever the focus is, and bring the keyboard to the board; on the board Enter scores a
    // full board or says what is missing, Esc clears it and Space reads it. `onBoard` when the
    // board has the keyboard. True when the key was taken.
    bool playKey(const QKeyEvent* event, bool onBoard);
    // Puts `text` where a screen reader hears it: on the board, which takes the focus.
    void say(const std::string& text);
    // Before a game in play is abandoned, by Start or by closing the window: the question and,
    // on Yes, the reveal of its secret. Returns whether the caller may go on.
    bool giveUpConfirmed();
    void createBoard();
    void createButtons();
    void createMenu();
    void showAns();
    // The tile's digit or the slot's index (0 for pnlAns1) of a panel of this window; -1 for
    // anything else.
    int digitOf(const QWidget* panel) const;
    int slotOf(const QWidget* panel) const;
    // Brings every control in line with the game.
    void render();
    void renderHistory();
    void selectHistoryLine();

    kadrelo::Game m_game;
    // Tiles by digit and slots left to right.
    std::array<toolkit::Panel*, kadrelo::Board::tileCount> m_tiles{};
    std::array<toolkit::Panel*, kadrelo::Board::slotCount> m_slots{};
    // The board as the keyboard and assistive technology know it (pnlBoard, pnlBoard2).
    toolkit::Announcer* m_board = nullptr;
    QListWidget* m_history = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_start = nullptr;
    QTimer* m_timer = nullptr;
    TfrmAns* m_frmAns = nullptr;
    TfAbout* m_fAbout = nullptr;

    // What render() last gave the controls, so that a render touches only what changed: a blink
    // recolours a few panels, a drop changes two or three.
    struct RenderedPanel {
        kadrelo::PanelLook look;
        std::string description;
        bool operator==(const RenderedPanel&) const = default;
    };
    void renderPanel(toolkit::Panel* panel, std::optional<RenderedPanel>& rendered,
                     RenderedPanel wanted);
    std::array<std::optional<RenderedPanel>, kadrelo::Board::tileCount> m_renderedTiles{};
    std::array<std::optional<RenderedPanel>, kadrelo::Board::slotCount> m_renderedSlots{};
    // The history only grows or is emptied: the lines shown and the last of them tell whether
    // the list still matches it.
    std::size_t m_renderedHistoryLines = 0;
    std::optional<kadrelo::HistoryEntry> m_renderedLastHistoryEntry;
    std::optional<std::string> m_renderedTitle;
    std::optional<std::string> m_renderedVerdict;
    std::optional<std::string> m_renderedResultLabel;
};

} // namespace forms

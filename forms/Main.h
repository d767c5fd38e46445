// The main window: the board of ten tiles and four slots, the Start, OK and Clear buttons, the
// history list, the menu and the celebration's timer. Its handlers pass each event to the game
// and then draw what the game holds.
#pragma once

#include "rules/DrawSource.h"
#include "rules/Game.h"
#include "toolkit/MainForm.h"
#include "toolkit/Panel.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>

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

    // Tiles by digit (pnl0 .. pnl9) and slots left to right (pnlAns1 .. pnlAns4).
    std::array<toolkit::Panel*, kadrelo::Board::tileCount> pnl{};
    std::array<toolkit::Panel*, kadrelo::Board::slotCount> pnlAns{};
    QListWidget* lstHB;
    QPushButton* cmdOk;
    QPushButton* cmdClear;
    QPushButton* cmdStart;
    QMenu* mnuGame;
    QAction* mnuStart;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuAbout;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Digit keys and Backspace compose a guess without dragging; true when the key was one.
    bool keyboardPlay(const QKeyEvent* event);
    void createBoard();
    void createButtons();
    void createMenu();
    void showAns();
    // Brings every control in line with the game.
    void render();
    void renderHistory();
    void selectHistoryLine();

    kadrelo::Game m_game;
    TfrmAns* m_frmAns = nullptr;
    TfAbout* m_fAbout = nullptr;
};

} // namespace forms

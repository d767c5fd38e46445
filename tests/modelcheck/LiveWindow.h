// The real windows under test: a TfrmMain with its result dialog and About box on the offscreen
// platform, the draws its games take, a watcher that answers the modal windows an input is
// expected to open, and the player's real input (clicks, drags, keys) on it. The window keeps
// its widgets to itself; they are found by their object names.
#pragma once

#include "forms/Main.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/modelcheck/WindowModel.h"
#include "toolkit/Panel.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace formsmodel {

// The main window's controls and its result dialog, by their object names.
struct MainWidgets {
    std::array<toolkit::Panel*, oracle::tileCount> tiles{};      // pnl0 .. pnl9, by digit
    std::array<toolkit::Panel*, oracle::slotCount> slotPanels{}; // pnlAns1 .. pnlAns4
    QListWidget* history = nullptr;                              // lstHB
    QPushButton* ok = nullptr;                                   // cmdOk
    QPushButton* clear = nullptr;                                // cmdClear
    QPushButton* start = nullptr;                                // cmdStart
    QTimer* timer = nullptr;                                     // Timer1
    QWidget* frmAns = nullptr;
    QLabel* lblAns = nullptr;

    // Throws std::runtime_error naming the first control it cannot find.
    static MainWidgets find(const forms::TfrmMain& frmMain);
};

// The history list's lines, top to bottom.
std::vector<std::string> historyOf(const QListWidget& list);

// Answers the modal windows one input opens, from inside their modal loops, in the order the
// model expects them. A zero-interval timer looks at the active modal window whenever an event
// loop runs while it is armed, so no input ever waits on a dialog: an unexpected window, or one
// other than the expected one, is written down as a problem and closed.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer();

    void arm(const Modals& expected, forms::TfrmMain* frmMain, const MainWidgets* widgets);
    // Stops watching; returns what went wrong (nothing when every expected window came, in
    // order, showed what it should and took its answer, and no other window opened).
    std::vector<std::string> disarm();

private:
    void poll();
    void answer(QWidget* modal, const ExpectedModal& expected);
    void answerQuestion(QMessageBox* box, const ExpectedModal& expected, const std::string& what);
    void answerResult(QWidget* modal, const ExpectedModal& expected, const std::string& what);
    void closeUnexpected(QWidget* modal, const std::string& why);

    QTimer m_timer;
    std::deque<ExpectedModal> m_queue;
    QPointer<forms::TfrmMain> m_frmMain;
    const MainWidgets* m_widgets = nullptr;
    std::vector<std::string> m_problems;
    bool m_busy = false;
};

// Places the player can click or start a drag from, and drop on.
namespace spot {
// 0 .. 9: the tiles by digit; 11 .. 14: the slots left to right.
constexpr int firstSlot = 11;
constexpr int background = 20;
constexpr int start = 21;
constexpr int ok = 22;
constexpr int clear = 23;
constexpr int history = 24;

inline bool isTile(int s) {
    return s >= 0 && s < oracle::tileCount;
}
inline bool isSlot(int s) {
    return s >= firstSlot && s < firstSlot + oracle::slotCount;
}
inline int slotIndex(int s) {
    return s - firstSlot;
}
inline bool isPanel(int s) {
    return isTile(s) || isSlot(s);
}
inline bool isButton(int s) {
    return s == start || s == ok || s == clear;
}
std::string name(int s);
} // namespace spot

class LiveWindow {
public:
    // The celebration's timer gets this interval, so that it never fires by itself during a
    // run: the test ticks it.
    static constexpr int quietTimerInterval = 24 * 60 * 60 * 1000;

    LiveWindow();
    ~LiveWindow();
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    forms::TfrmMain* main() const { return m_main.get(); }
    const MainWidgets& widgets() const { return m_widgets; }
    // A new program after the window closed: the same draws, fresh windows.
    void relaunch();
    // What a window manager does when a dialog closes: the main window is active again.
    void giveActivationBack();

    // The widget that receives a press on the spot, and the point of it pressed.
    QWidget* receiver(int s) const;
    QPoint pointIn(int s) const;

    void click(int s, Qt::MouseButton button) const;
    // A left-button drag from one spot to another (leaving and coming back when they are the
    // same), with an optional key pressed just before the release (0: none).
    void drag(int from, int to, int midKey);
    void key(int qtKey);
    // One tick of the celebration's timer, as its timeout would call it.
    void tick();

    kadrelo::fakes::ScriptedDraws draws;
    DialogAnswerer answerer;
    int realTimerTimeouts = 0;
    // What the last frmMain->close() returned.
    bool lastCloseAccepted = false;

private:
    void launch();
    void dispose();

    std::unique_ptr<forms::TfrmMain> m_main;
    MainWidgets m_widgets;
};

} // namespace formsmodel

// The real windows under test: a TfrmMain with its result dialog and About box on the offscreen
// platform, the draws its games take, a watcher that answers the modal windows an input is
// expected to open, and the player's real input (clicks, drags, keys) on it.
#pragma once

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/Main.h"
#include "rules/DrawSource.h"
#include "tests/formsmodel/WindowModel.h"

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace formsmodel {

// Each input brings the draws its start would take; every start reseeds and begins with the
// first of them. Draws past the end are 0, 1, 2, ... (see drawAt).
class InputDraws final : public kadrelo::DrawSource {
public:
    void load(std::vector<std::int32_t> script);
    void reseed() override;
    std::int32_t next() override;

    int reseeds() const { return m_reseeds; }
    long taken() const { return m_taken; }

private:
    std::vector<std::int32_t> m_script;
    std::size_t m_position = 0;
    int m_reseeds = 0;
    long m_taken = 0;
};

// Answers the modal windows one input opens, from inside their modal loops, in the order the
// model expects them. A zero-interval timer looks at the active modal window whenever an event
// loop runs while it is armed, so no input ever waits on a dialog: an unexpected window, or one
// other than the expected one, is written down as a problem and closed.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer();

    void arm(const Modals& expected, forms::TfrmMain* frmMain);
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
    std::vector<std::string> m_problems;
    bool m_busy = false;
};

// Places the player can click or start a drag from, and drop on.
namespace spot {
// 0 .. 9: the tiles by digit; 11 .. 14: the slots left to right.
constexpr int background = 20;
constexpr int start = 21;
constexpr int ok = 22;
constexpr int clear = 23;
constexpr int history = 24;

inline bool isTile(int s) {
    return s >= 0 && s < 10;
}
inline bool isSlot(int s) {
    return s >= firstSlotTag && s < firstSlotTag + 4;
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

    InputDraws draws;
    DialogAnswerer answerer;
    int realTimerTimeouts = 0;
    // What the last frmMain->close() returned.
    bool lastCloseAccepted = false;

private:
    void launch();
    void dispose();

    std::unique_ptr<forms::TfrmMain> m_main;
};

} // namespace formsmodel

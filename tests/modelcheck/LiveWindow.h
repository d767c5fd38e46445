// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The real windows under the random play: the game's windows (GameWindows) on the offscreen
// platform, the draws their games take, the dialog answerer that answers the modal windows an
// input is expected to open, and the player's real input (clicks, drags, keys) on the places a
// random player reaches.
#pragma once

#include "rules/Board.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/support/GameWindows.h"
#include "tests/support/ModalAnswerer.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>

namespace formsmodel {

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
    return s >= 0 && s < kadrelo::Board::tileCount;
}
inline bool isSlot(int s) {
    return s >= firstSlot && s < firstSlot + kadrelo::Board::slotCount;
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

    const guitest::GameWindows& windows() const { return *m_windows; }
    forms::TfrmMain* main() const { return m_windows->frmMain(); }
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
    void drag(int from, int to, int midKey) const;
    void key(int qtKey) const;
    // One tick of the celebration's timer, as its timeout would call it.
    void tick() const;

    kadrelo::fakes::ScriptedDraws draws;
    // Answers as soon as events run, so that no input ever waits on a dialog.
    guitest::ModalAnswerer answerer{0};
    int realTimerTimeouts = 0;
    // What the last frmMain->close() returned.
    bool lastCloseAccepted = false;

private:
    void launch();
    void dispose();

    std::unique_ptr<guitest::GameWindows> m_windows;
};

} // namespace formsmodel

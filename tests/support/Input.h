// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Real input on the widgets, as a player gives it, through QTest's public API only: a
// left-button drag (press, moves, release), mouse presses and releases the helpers keep count
// of, and keys through the window they belong to. What the helpers press and have not released
// yet is known here, so a test that stops in the middle of a drag can let go of it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace guitest {

// A drag with the left button, step by step. Qt sends the moves and the release of a pressed
// button to the widget pressed, so every event goes to the source, at the point of the source
// that lies over the target on the screen. A player drags panels; the random play of the model
// tests starts drags anywhere, on buttons and the bare window too.
class PanelDrag {
public:
    // Presses the left button on a point of the source (its middle by default).
    explicit PanelDrag(QWidget* source, QPoint local = {-1, -1});
    // Lets go of the button where the mouse is, if the drag still holds it.
    ~PanelDrag();
    PanelDrag(const PanelDrag&) = delete;
    PanelDrag& operator=(const PanelDrag&) = delete;

    // Moves in a few steps to a point of `over` (its middle by default).
    void moveTo(const QWidget* over, QPoint local = {-1, -1});
    // Moves to a point of `over` and releases the button there.
    void dropOn(const QWidget* over, QPoint local = {-1, -1});
    // Releases the button where the mouse is.
    void release();

private:
    QPointer<QWidget> m_source;
    QPoint m_global;
    bool m_held = true;
};

// A whole drag from the middle of the source to the middle of the target. A drop back on the
// source first leaves it by more than the drag distance, as a hand does.
void dragAndDrop(QWidget* source, const QWidget* target);

// How far a drag that comes back to where it started goes away first: further than the drag
// distance and out of the widget.
QPoint awayFrom(const QWidget* source);

// A mouse button pressed on, or released over, the middle or a point of the widget, counted
// among the buttons held. For a press that has to stay down while something else happens; a
// whole click is QTest::mouseClick.
void pressMouse(QWidget* widget, Qt::MouseButton button);
void pressMouse(QWidget* widget, Qt::MouseButton button, QPoint local);
void releaseMouse(QWidget* widget, Qt::MouseButton button);
void releaseMouse(QWidget* widget, Qt::MouseButton button, QPoint local);

// The buttons the helpers above pressed and have not released.
Qt::MouseButtons heldButtons();

// Those buttons, released over the widget. QTest keeps the buttons it pressed for the whole
// program, so a test stopped in the middle of a drag would leave them down for the next one.
void releaseHeldButtons(QWidget* over);

// A key pressed and released while the widget's window has the keyboard: the key goes
// through the platform to the window's focus widget, shortcuts and menus included.
void keyClick(QWidget* anyWidgetOfWindow, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a held key sends after its first press: `count` auto-repeated release and press pairs,
// as the X server sends them while the key stays down, to the window of the widget.
void keyRepeats(QWidget* anyWidgetOfWindow, Qt::Key key, int count);

} // namespace guitest

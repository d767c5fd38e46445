// Real input on the widgets, as a player gives it: a left-button drag of a panel, clicks and
// keys through the window they belong to.
#pragma once

#include "toolkit/Panel.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace guitest {

// A drag of a panel with the left button, step by step. Qt sends the moves and the release of
// a pressed button to the widget pressed, so every event goes to the source panel, at the
// point of the source that lies over the target on the screen.
class PanelDrag {
public:
    // Presses the left button on the middle of the source.
    explicit PanelDrag(toolkit::Panel* source);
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
    void moveToGlobal(QPoint global);

    QPointer<toolkit::Panel> m_source;
    QPoint m_global;
    bool m_held = true;
};

// A whole drag from the middle of the source to the middle of the target. A drop back on the
// source first leaves it by more than the drag distance, as a hand does.
void dragAndDrop(toolkit::Panel* source, const QWidget* target);

// A key pressed and released while the widget's window has the keyboard: the key goes
// through the platform to the window's focus widget, shortcuts and menus included.
void keyClick(QWidget* anyWidgetOfWindow, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a held key sends after its first press: `count` auto-repeated release and press pairs,
// as the X server sends them while the key stays down, to the window of the widget.
void keyRepeats(QWidget* anyWidgetOfWindow, Qt::Key key, int count);

// Mouse buttons QTest still holds down, released over the widget. QTest keeps the buttons it
// pressed for the whole program, so a test stopped in the middle of a drag would leak them.
void releaseHeldButtons(QWidget* over);

} // namespace guitest

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Speaking by announcements, for Qt 6.8 and later: one widget, named after what the spot shows,
// and each text announced from it.
#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace toolkit {

namespace {

// A dialog's text, announced each time the dialog has the keyboard.
class DialogText : public QObject {
public:
    explicit DialogText(QWidget* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A dialog that is gone says nothing, whenever the window system activates it late.
        if (event->type() == QEvent::WindowActivate && watched == parent() && !text.isEmpty() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            QAccessibleAnnouncementEvent announcement(watched, text);
            QAccessible::updateAccessibility(&announcement);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Announcer::Announcer(QWidget* parent, const QString& name, const QRect& geometry)
    : QObject(parent) {
    addWidget(parent, name, geometry);
    // Words said while a dialog over the window has the keyboard wait for the window to have it
    // again: a screen reader speaks the window coming back first, and would cut them short.
    parent->window()->installEventFilter(this);
}

void Announcer::say(const QString& text) {
    QWidget* spot = m_widgets.front();
    if (spot->window()->focusWidget() != spot)
        spot->setFocus(Qt::OtherFocusReason);
    m_waiting = text;
    if (spot->isActiveWindow())
        announceWaiting();
}

void Announcer::announceWaiting() {
    if (m_waiting.isNull())
        return;
    QAccessibleAnnouncementEvent announcement(m_widgets.front(), m_waiting);
    // The words of the key just pressed come before whatever else a screen reader has to say.
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    m_waiting = QString();
    QAccessible::updateAccessibility(&announcement);
}

void Announcer::describe(const QString& now) {
    m_description = now;
    // Orca 48 and later speak a changed name of the widget with the focus, on top of the words
    // said for the same key: once the spot has the focus, it takes the name when the focus leaves
    // it. Until the screen reader has read the spot, though, a name changed now is the one it
    // reads: the focus came back with a window that a dialog over it left, and the game moves on
    // at once (a new game after a reveal).
    QWidget* spot = m_widgets.front();
    if ((!spot->hasFocus() || m_focusJustCame) && spot->accessibleName() != now)
        spot->setAccessibleName(now);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && isSpot(watched)) {
        auto* spot = static_cast<QWidget*>(watched);
        if (spot->accessibleName() != m_description)
            spot->setAccessibleName(m_description);
    } else if (event->type() == QEvent::FocusIn && isSpot(watched)) {
        // A screen reader is told of the focus when the application next waits for events.
        m_focusJustCame = true;
        QTimer::singleShot(0, this, [this] { m_focusJustCame = false; });
    } else if (event->type() == QEvent::WindowActivate && watched == m_widgets.front()->window()) {
        announceWaiting();
    }
    return QObject::eventFilter(watched, event);
}

void sayWithDialog(QWidget* dialog, const QString& text) {
    DialogText* said = nullptr;
    for (QObject* child : dialog->children()) {
        if (auto* found = dynamic_cast<DialogText*>(child))
            said = found;
    }
    if (said == nullptr)
        said = new DialogText(dialog);
    said->text = text;
}

void sayWithMessageBox(QWidget* box, const QString& text) {
    box->setAccessibleDescription(text);
}

} // namespace toolkit

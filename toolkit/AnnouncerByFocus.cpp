// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Speaking by a move of the focus, for Qt before 6.8: two twins, and each text names the one the
// focus moves to.
#include "toolkit/Announcer.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace toolkit {

Announcer::Announcer(QWidget* parent, const QString& name, const QRect& geometry)
    : QObject(parent) {
    addWidget(parent, name, geometry);
    // A pixel apart: a screen reader takes two objects of one role, one name and one place for
    // the same object (Orca 43 does), and would not speak the focus moving from one to the other
    // when both say the same.
    addWidget(parent, name + QLatin1Char('2'), geometry.adjusted(0, 0, -1, 0));
}

void Announcer::say(const QString& text) {
    // The twin the window's focus is on, also while a dialog over the window has the keyboard:
    // the focus comes back to the other one.
    QWidget* next =
        m_widgets[0]->window()->focusWidget() == m_widgets[0] ? m_widgets[1] : m_widgets[0];
    next->setAccessibleName(text);
    next->setFocus(Qt::OtherFocusReason);
}

void Announcer::describe(const QString& now) {
    const bool changed = now != m_description;
    m_description = now;
    const QWidget* focus = m_widgets[0]->window()->focusWidget();
    for (QWidget* twin : m_widgets) {
        // The twin with the focus keeps the words it was given until the spot changes: they may
        // not have been read yet.
        if (twin == focus && !changed)
            continue;
        if (twin->accessibleName() != now)
            twin->setAccessibleName(now);
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // The words of the last key were heard when the focus came; whoever comes back hears the spot
    // as it is then. A dialog or a menu that takes the keyboard for a while moves nothing: the
    // focus comes back to the twin, which may not have been read yet.
    if (event->type() == QEvent::FocusOut && isSpot(watched)) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            static_cast<QWidget*>(watched)->setAccessibleName(m_description);
    }
    return QObject::eventFilter(watched, event);
}

void sayWithDialog(QWidget* dialog, const QString& text) {
    dialog->setAccessibleDescription(text);
}

void sayWithMessageBox(QWidget* /*box*/, const QString& /*text*/) {}

} // namespace toolkit

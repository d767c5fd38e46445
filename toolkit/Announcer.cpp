// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace toolkit {

namespace {

// A twin: a plain widget of its own type, so that assistive technology can be told what it is.
class Twin : public QWidget {
public:
    using QWidget::QWidget;
};

// A twin is a group to assistive technology, named after what it says; a plain widget would be
// passed over as a filler.
QAccessibleInterface* twinAccessible(const QString& /*className*/, QObject* object) {
    if (auto* twin = dynamic_cast<Twin*>(object))
        return new QAccessibleWidget(twin, QAccessible::Grouping);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent, const QString& name, const QRect& geometry)
    : QObject(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(twinAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    for (std::size_t index = 0; index < m_twins.size(); ++index) {
        auto* twin = new Twin(parent);
        twin->setObjectName(index == 0 ? name : name + QLatin1Char('2'));
        // A pixel apart: a screen reader takes two objects of one role, one name and one place for
        // the same object (Orca 43 does), and would not speak the focus moving from one to the
        // other when both say the same.
        twin->setGeometry(geometry.adjusted(0, 0, -static_cast<int>(index), 0));
        twin->setAttribute(Qt::WA_TransparentForMouseEvents);
        twin->setFocusPolicy(Qt::ClickFocus);
        twin->installEventFilter(this);
        m_twins[index] = twin;
    }
}

void Announcer::say(const QString& text) {
    // The twin the window's focus is on, also while a dialog over the window has the keyboard:
    // the focus comes back to the other one.
    QWidget* next = m_twins[0]->window()->focusWidget() == m_twins[0] ? m_twins[1] : m_twins[0];
    next->setAccessibleName(text);
    next->setFocus(Qt::OtherFocusReason);
}

void Announcer::describe(const QString& now) {
    const bool changed = now != m_description;
    m_description = now;
    const QWidget* focus = m_twins[0]->window()->focusWidget();
    for (QWidget* twin : m_twins) {
        // The twin with the focus keeps the words it was given until the spot changes: they may
        // not have been read yet.
        if (twin == focus && !changed)
            continue;
        if (twin->accessibleName() != now)
            twin->setAccessibleName(now);
    }
}

bool Announcer::isTwin(const QObject* object) const {
    return object == m_twins[0] || object == m_twins[1];
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // The words of the last key were heard when the focus came; whoever comes back hears the spot
    // as it is then. A dialog or a menu that takes the keyboard for a while moves nothing: the
    // focus comes back to the twin, which may not have been read yet.
    if (event->type() == QEvent::FocusOut && isTwin(watched)) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            static_cast<QWidget*>(watched)->setAccessibleName(m_description);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit

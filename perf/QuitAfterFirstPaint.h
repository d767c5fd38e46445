// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The measuring windows' way to end: with KADRELO_QUIT_AFTER_FIRST_PAINT=1 in the environment
// they install this filter on their main window and quit as soon as it has received its first
// paint event, so that an instruction count under callgrind covers start-up up to the first
// paint (plus the shutdown).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Quits the event loop once, right after the first paint event of the watched widget.
class QuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_fired && event->type() == QEvent::Paint) {
            m_fired = true;
            // Posted, so that the paint in progress completes and reaches the screen first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_fired = false;
};

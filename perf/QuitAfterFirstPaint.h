// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The first-paint hook of the game (app/main.cpp) and of the reference programs it is measured
// against (perf/bare_window.cpp, perf/fonts_floor_window.cpp): with
// KADRELO_QUIT_AFTER_FIRST_PAINT set in the environment (=1, as the manual page has it), the
// program quits as soon as its main window has received its first paint event, so that an
// instruction count under callgrind covers the start-up up to the first paint (plus the
// shutdown). Unset, it changes nothing.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace perf {

// Quits the event loop once, right after the first paint event of the widget it watches.
class QuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Posted, so that the paint in progress completes and reaches the screen first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Watches window's first paint when the environment asks for it.
inline void quitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsSet("KADRELO_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(new QuitAfterFirstPaint(&window));
}

} // namespace perf

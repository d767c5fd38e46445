// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/LiveWindow.h"

#include "tests/support/Input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

namespace formsmodel {

namespace spot {

// Slots are named from 1, so spot 11 reads "slot 1"; any other value still gets a name.
std::string name(int s) {
    if (isTile(s))
        return "tile " + std::to_string(s);
    if (isSlot(s))
        return "slot " + std::to_string(spot::slotIndex(s) + 1);
    switch (s) {
    case background:
        return "background";
    case start:
        return "Start";
    case ok:
        return "OK";
    case clear:
        return "Clear";
    case history:
        return "history";
    default:
        return "spot " + std::to_string(s);
    }
}

} // namespace spot

LiveWindow::LiveWindow() {
    launch();
}

LiveWindow::~LiveWindow() {
    dispose();
}

void LiveWindow::launch() {
    // The windows take the shared draws member, so a relaunch keeps the same draw source.
    m_windows = std::make_unique<guitest::GameWindows>(draws);
    m_windows->timer1()->setInterval(quietTimerInterval);
    // Any real timeout is counted here, which the quiet interval should keep at zero.
    QObject::connect(m_windows->timer1(), &QTimer::timeout, main(),
                     [this] { ++realTimerTimeouts; });
    // A failed show or a main window that never turns active only warns; the run goes on.
    if (!m_windows->show() ||
        !QTest::qWaitFor([this] { return QApplication::activeWindow() == main(); }))
        qWarning("the main window did not come up active");
}

void LiveWindow::dispose() {
    if (m_windows == nullptr)
        return;
    // A drag still in progress is cancelled before its windows are destroyed.
    if (toolkit::Panel* dragged = toolkit::Panel::dragged())
        dragged->cancelDrag();
    m_windows.reset();
    // Override cursors stack, so each pushed one is restored until none is left.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void LiveWindow::relaunch() {
    dispose();
    launch();
}

void LiveWindow::giveActivationBack() {
    // A hidden main window is not activated again.
    if (main()->isVisible() && QApplication::activeWindow() != main()) {
        main()->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == main(); }))
            qWarning("the main window did not become active again");
    }
}

QWidget* LiveWindow::receiver(int s) const {
    if (spot::isTile(s))
        return m_windows->tile(s);
    if (spot::isSlot(s))
        return m_windows->slot(spot::slotIndex(s));
    switch (s) {
    case spot::start:
        return m_windows->cmdStart();
    case spot::ok:
        return m_windows->cmdOk();
    case spot::clear:
        return m_windows->cmdClear();
    case spot::history:
        // Mouse input for the history list goes to its viewport.
        return m_windows->lstHB()->viewport();
    default:
        // The background and any unknown spot are pressed on the board.
        return m_windows->board();
    }
}

QPoint LiveWindow::pointIn(int s) const {
    // Between the Start and OK buttons nothing covers the board.
    if (s == spot::background) {
        const QRect start = m_windows->cmdStart()->geometry();
        const QRect ok = m_windows->cmdOk()->geometry();
        // For example, Start at x 10 to 40 with bottom 50 and OK with top 70 give the point (25,
        // 60).
        return {start.center().x(), (start.bottom() + ok.top()) / 2};
    }
    // The top line of the history list, so that a press there selects a line whenever there
    // is one (its middle stays empty until a game has six lines).
    if (s == spot::history)
        return QPoint(receiver(s)->width() / 2, 4);
    // Every other spot is pressed at its centre, in the receiver's own coordinates.
    return receiver(s)->rect().center();
}

void LiveWindow::click(int s, Qt::MouseButton button) const {
    QTest::mouseClick(receiver(s), button, Qt::NoModifier, pointIn(s));
}

void LiveWindow::drag(int from, int to, int midKey) const {
    QWidget* source = receiver(from);
    guitest::PanelDrag drag(source, pointIn(from));
    // When a spot is dropped on itself, the drag first moves out of the source and then comes
    // back.
    if (from == to)
        drag.moveTo(source, pointIn(from) - guitest::awayFrom(source));
    drag.moveTo(receiver(to), pointIn(to));
    // The key arrives while the button is still held, after the last move.
    if (midKey != 0)
        key(midKey);
    drag.release();
}

void LiveWindow::key(int qtKey) const {
    guitest::keyClick(main(), static_cast<Qt::Key>(qtKey));
}

void LiveWindow::tick() const {
    // The handler runs directly, just as a timeout would call it.
    main()->Timer1Timer();
}

} // namespace formsmodel

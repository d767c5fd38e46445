// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/Input.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace guitest {

namespace {

constexpr int moveSteps = 4;

// The buttons pressed through pressMouse() and not released yet.
Qt::MouseButtons g_held;

// QTest reads a null point as "the middle of the widget"; a point meant as the corner is moved
// one pixel down.
QPoint exact(QPoint local) {
    return local.isNull() ? QPoint(0, 1) : local;
}

// The helpers' default point, (-1, -1), stands for the middle of the widget.
QPoint pointIn(const QWidget* widget, QPoint local) {
    return local == QPoint(-1, -1) ? widget->rect().center() : local;
}

} // namespace

void pressMouse(QWidget* widget, Qt::MouseButton button, QPoint local) {
    g_held |= button;
    QTest::mousePress(widget, button, Qt::NoModifier, exact(local));
}

void pressMouse(QWidget* widget, Qt::MouseButton button) {
    pressMouse(widget, button, widget->rect().center());
}

void releaseMouse(QWidget* widget, Qt::MouseButton button, QPoint local) {
    g_held &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(widget, button, Qt::NoModifier, exact(local));
}

void releaseMouse(QWidget* widget, Qt::MouseButton button) {
    releaseMouse(widget, button, widget->rect().center());
}

Qt::MouseButtons heldButtons() {
    return g_held;
}

void releaseHeldButtons(QWidget* over) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (g_held.testFlag(button))
            releaseMouse(over, button, QPoint(0, 0));
    }
}

PanelDrag::PanelDrag(QWidget* source, QPoint local)
    : m_source(source), m_global(source->mapToGlobal(pointIn(source, local))) {
    pressMouse(source, Qt::LeftButton, source->mapFromGlobal(m_global));
}

PanelDrag::~PanelDrag() {
    if (m_held && !m_source.isNull())
        release();
}

void PanelDrag::moveTo(const QWidget* over, QPoint local) {
    const QPoint from = m_global;
    const QPoint to = over->mapToGlobal(pointIn(over, local));
    for (int step = 1; step <= moveSteps; ++step) {
        const QPoint at = from + (to - from) * step / moveSteps;
        QTest::mouseMove(m_source, exact(m_source->mapFromGlobal(at)));
    }
    m_global = to;
}

void PanelDrag::dropOn(const QWidget* over, QPoint local) {
    moveTo(over, local);
    release();
}

void PanelDrag::release() {
    m_held = false;
    releaseMouse(m_source, Qt::LeftButton, m_source->mapFromGlobal(m_global));
}

QPoint awayFrom(const QWidget* source) {
    return QPoint(0, 3 * QApplication::startDragDistance() + source->height());
}

void dragAndDrop(QWidget* source, const QWidget* target) {
    PanelDrag drag(source);
    if (target == source)
        drag.moveTo(source, source->rect().center() - awayFrom(source));
    drag.dropOn(target);
}

void keyClick(QWidget* anyWidgetOfWindow, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(anyWidgetOfWindow->window()->windowHandle(), key, modifiers);
}

void keyRepeats(QWidget* anyWidgetOfWindow, Qt::Key key, int count) {
    QWindow* window = anyWidgetOfWindow->window()->windowHandle();
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii != 0 ? QString(QLatin1Char(ascii)) : QString();
    for (int repeat = 0; repeat < count; ++repeat) {
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, /*repeat=*/true);
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, /*repeat=*/true);
    }
}

} // namespace guitest

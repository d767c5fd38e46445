#include "tests/support/Input.h"

#include "toolkit/Panel.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace guitest {

namespace {

constexpr int moveSteps = 4;

QPoint pointOf(const QWidget* widget, QPoint local) {
    return widget->mapToGlobal(local == QPoint(-1, -1) ? widget->rect().center() : local);
}

} // namespace

PanelDrag::PanelDrag(toolkit::Panel* source)
    : m_source(source), m_global(pointOf(source, {-1, -1})) {
    QTest::mousePress(m_source, Qt::LeftButton, Qt::NoModifier, m_source->mapFromGlobal(m_global));
}

PanelDrag::~PanelDrag() {
    if (m_held && !m_source.isNull())
        release();
}

void PanelDrag::moveToGlobal(QPoint global) {
    const QPoint from = m_global;
    for (int step = 1; step <= moveSteps; ++step) {
        const QPoint p = from + (global - from) * step / moveSteps;
        QPoint local = m_source->mapFromGlobal(p);
        // QTest reads a null point as "the middle of the widget".
        if (local.isNull())
            local = QPoint(0, 1);
        QTest::mouseMove(m_source, local);
    }
    m_global = global;
}

void PanelDrag::moveTo(const QWidget* over, QPoint local) {
    moveToGlobal(pointOf(over, local));
}

void PanelDrag::dropOn(const QWidget* over, QPoint local) {
    moveTo(over, local);
    release();
}

void PanelDrag::release() {
    m_held = false;
    QTest::mouseRelease(m_source, Qt::LeftButton, Qt::NoModifier,
                        m_source->mapFromGlobal(m_global));
}

void dragAndDrop(toolkit::Panel* source, const QWidget* target) {
    PanelDrag drag(source);
    if (target == source) {
        const QPoint away(0, 3 * QApplication::startDragDistance() + source->height());
        drag.moveTo(source, source->rect().center() - away);
    }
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

void releaseHeldButtons(QWidget* over) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (QTestPrivate::qtestMouseButtons.testFlag(button))
            QTest::mouseRelease(over, button, Qt::NoModifier, QPoint(0, 1));
    }
}

} // namespace guitest

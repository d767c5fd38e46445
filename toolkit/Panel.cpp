// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <cmath>
#include <memory>
#include <utility>

namespace toolkit {

namespace {

Panel* currentDrag = nullptr;

// Assistive technology reads a panel as text: its accessible name says what it shows. A plain
// widget would be exposed as a filler, which screen readers pass over.
QAccessibleInterface* panelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::Panel") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

// A line this wide never wraps.
constexpr qreal noWrapWidth = 0x01000000;

int pointsToPixels(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

Panel::~Panel() {
    cancelDrag();
}

void Panel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void Panel::setFontColor(const QColor& color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

void Panel::setFontSize(int points) {
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    update();
}

void Panel::setDragMode(DragMode mode) {
    m_dragMode = mode;
    if (mode == DragMode::Manual && m_dragState == DragState::Pressed)
        m_dragState = DragState::Idle;
}

Panel* Panel::dragged() {
    return currentDrag;
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, m_color.isValid() ? m_color : palette().color(QPalette::Button));
    // A one-pixel raised bevel: light on the top and left edges, dark on the bottom and right,
    // which take the two corners they share with the light ones.
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
        // Unscaled, a one-pixel line is a row or a column of pixels, which fills many times
        // faster than a line is stroked.
        painter.fillRect(0, 0, box.width(), 1, light);
        painter.fillRect(0, 0, 1, box.height(), light);
        painter.fillRect(0, box.bottom(), box.width(), 1, dark);
        painter.fillRect(box.right(), 0, 1, box.height(), dark);
    } else {
        painter.setPen(light);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    }
    if (m_caption.isEmpty())
        return;
    const CaptionLayout& caption = captionLayout();
    painter.setPen(m_fontColor.isValid() ? m_fontColor : palette().color(QPalette::ButtonText));
    caption.layout->lineAt(0).draw(&painter, caption.at);
}

const Panel::CaptionLayout& Panel::captionLayout() {
    const int pixelSize = m_fontSize > 0 ? pointsToPixels(m_fontSize) : 0;
    for (const CaptionLayout& kept : m_captionLayouts) {
        if (kept.layout && kept.pixelSize == pixelSize && kept.caption == m_caption &&
            kept.panelSize == size())
            return kept;
    }
    // A blink swaps a tile between two sizes: the older of the two kept layouts gives way.
    std::swap(m_captionLayouts[0], m_captionLayouts[1]);
    CaptionLayout& laidOut = m_captionLayouts[0];
    laidOut.caption = m_caption;
    laidOut.pixelSize = pixelSize;
    laidOut.panelSize = size();
    // The widget's font, as a painter on this widget has it, gives the typeface; the panel its
    // size.
    QFont captionFont(font(), this);
    if (pixelSize > 0)
        captionFont.setPixelSize(pixelSize);
    // One line centred in the panel, laid out as QPainter::drawText lays out a centred line, so
    // that every glyph lands on the same pixels as it would there.
    laidOut.layout = std::make_unique<QTextLayout>(m_caption, captionFont);
    QTextOption option;
    option.setTextDirection(layoutDirection());
    laidOut.layout->setTextOption(option);
    laidOut.layout->setCacheEnabled(true);
    laidOut.layout->beginLayout();
    QTextLine line = laidOut.layout->createLine();
    line.setLineWidth(noWrapWidth);
    const qreal top = std::ceil(QFontMetricsF(captionFont).leading());
    line.setPosition(QPointF(0, top));
    laidOut.layout->endLayout();
    const qreal textHeight = top + line.ascent() + line.descent();
    laidOut.at = QPointF((width() - line.horizontalAdvance()) / 2, (height() - textHeight) / 2);
    return laidOut;
}

void Panel::press(QMouseEvent* event) {
    if (m_dragState == DragState::Dragging) {
        // Another button pressed during a drag ends it without a drop.
        cancelDrag();
        return;
    }
    if (event->button() == Qt::LeftButton && m_dragMode == DragMode::Automatic) {
        m_dragState = DragState::Pressed;
        m_pressPos = event->globalPosition().toPoint();
        return;
    }
    emit mouseDown(event->buttons());
}

void Panel::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a press of its own.
    press(event);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint globalPos = event->globalPosition().toPoint();
    if (m_dragState == DragState::Pressed) {
        if (!(event->buttons() & Qt::LeftButton)) {
            m_dragState = DragState::Idle;
            return;
        }
        if ((globalPos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        beginDrag();
    }
    if (m_dragState == DragState::Dragging)
        updateDragCursor(event->position().toPoint());
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragState == DragState::Pressed) {
        m_dragState = DragState::Idle;
        return;
    }
    if (m_dragState != DragState::Dragging)
        return;
    // The drag is over before the drop runs, so the drop may change this panel freely: it ends
    // as a cancelled one does, and then lands.
    cancelDrag();
    if (DragTarget* target = DragTarget::at(this, event->position().toPoint()))
        target->dropFrom(this);
}

void Panel::beginDrag() {
    if (currentDrag != nullptr && currentDrag != this)
        currentDrag->cancelDrag();
    currentDrag = this;
    m_dragState = DragState::Dragging;
    m_dragAccepted = false;
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // Esc ends a drag wherever the keyboard focus is.
    qApp->installEventFilter(this);
}

void Panel::updateDragCursor(const QPoint& localPos) {
    const DragTarget* target = DragTarget::at(this, localPos);
    const bool accepted = target != nullptr && target->acceptsDrag(this);
    // The cursor is set only when the answer changes, not on every motion.
    if (accepted == m_dragAccepted)
        return;
    m_dragAccepted = accepted;
    QGuiApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void Panel::cancelDrag() {
    if (m_dragState == DragState::Dragging) {
        qApp->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }
    m_dragState = DragState::Idle;
    if (currentDrag == this)
        currentDrag = nullptr;
}

void Panel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        m_captionLayouts = {};
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        cancelDrag();
    QWidget::changeEvent(event);
}

void Panel::hideEvent(QHideEvent* event) {
    cancelDrag();
    QWidget::hideEvent(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
    if (m_dragState != DragState::Dragging)
        return QWidget::eventFilter(watched, event);
    // Esc cancels the drag; every other key, shortcuts included, is swallowed so that nothing
    // changes the board under the dragged panel.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            cancelDrag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace toolkit

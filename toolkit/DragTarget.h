// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A widget that can answer an in-application drag: whether it accepts what is dragged over it,
// and what a drop on it does. Either handler may be left empty: no drag-over handler refuses
// the drag, no drop handler makes a drop do nothing.
#pragma once

#include <QWidget>

#include <functional>

namespace toolkit {

class DragTarget {
public:
    using DragOverHandler = std::function<bool(QWidget* source)>;
    using DragDropHandler = std::function<void(QWidget* source)>;

    virtual ~DragTarget() = default;

    void setOnDragOver(DragOverHandler handler) { m_onDragOver = std::move(handler); }
    void setOnDragDrop(DragDropHandler handler) { m_onDragDrop = std::move(handler); }

    bool acceptsDrag(QWidget* source) const { return m_onDragOver && m_onDragOver(source); }
    // A drop only lands where the drag is accepted and something handles it.
    void dropFrom(QWidget* source) const {
        if (acceptsDrag(source) && m_onDragDrop)
            m_onDragDrop(source);
    }

    // The drag target directly under a point of a widget (in that widget's coordinates), among
    // the widgets of that widget's window, or nullptr; a point outside the window finds none.
    // Arithmetic on the widget tree: nothing is asked of the display server.
    static DragTarget* at(const QWidget* widget, const QPoint& localPos);

private:
    DragOverHandler m_onDragOver;
    DragDropHandler m_onDragDrop;
};

// A plain area that can be a drag target, such as a window's client area.
class DragArea : public QWidget, public DragTarget {
public:
    using QWidget::QWidget;
};

} // namespace toolkit

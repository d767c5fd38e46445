// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A widget that can answer an in-application drag: whether it accepts what is dragged over it
// (its drag-over handler; without one it refuses every drag), and a drop it accepts, which the
// widget reports with its dropped() signal.
#pragma once

#include <QWidget>

#include <functional>

namespace toolkit {

class DragTarget {
public:
    // Whether the target accepts `source`: asked on every move of a drag, so that the cursor
    // shows it, and again at the drop. A question with an answer, where a signal has none.
    using DragOverHandler = std::function<bool(QWidget* source)>;

    virtual ~DragTarget() = default;

    void setOnDragOver(DragOverHandler handler) { m_onDragOver = std::move(handler); }

    bool acceptsDrag(QWidget* source) const { return m_onDragOver && m_onDragOver(source); }
    // A drop only lands where the drag is accepted.
    void dropFrom(QWidget* source) {
        if (acceptsDrag(source))
            drop(source);
    }

    // The drag target directly under a point of a widget (in that widget's coordinates), among
    // the widgets of that widget's window, or nullptr; a point outside the window finds none.
    // Arithmetic on the widget tree: nothing is asked of the display server.
    static DragTarget* at(const QWidget* widget, const QPoint& localPos);

protected:
    // An accepted drop: the widget emits its dropped() signal.
    virtual void drop(QWidget* source) = 0;

private:
    DragOverHandler m_onDragOver;
};

// A plain area that can be a drag target, such as a window's client area.
class DragArea : public QWidget, public DragTarget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void dropped(QWidget* source);

protected:
    void drop(QWidget* source) override { emit dropped(source); }
};

} // namespace toolkit

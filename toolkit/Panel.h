// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A raised panel showing a caption in its own colours and size, like the tiles and slots of the
// board; the widget's font gives the caption's typeface. Until it is given colours and a size it
// draws in its palette's button colours and its font's own size.
// In automatic drag mode a left press and a move past the drag distance drag it inside the
// application: the widget under the mouse decides whether it accepts the drag (the cursor shows
// it), and releasing over an accepting target drops the panel there: the target emits dropped().
// A press that starts no drag is reported by mouseDown().
#pragma once

#include "toolkit/DragTarget.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <array>
#include <memory>

namespace toolkit {

class Panel : public QWidget, public DragTarget {
    Q_OBJECT

public:
    enum class DragMode { Manual, Automatic };

    explicit Panel(QWidget* parent = nullptr);
    ~Panel() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    // The caption's size in points (a point is 4/3 of a pixel at 96 dots per inch); 0 for the
    // font's own.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points);
    DragMode dragMode() const { return m_dragMode; }
    void setDragMode(DragMode mode);

    // The panel being dragged right now, or nullptr.
    static Panel* dragged();
    // Ends a drag of this panel, or a press that could still become one, without a drop: the
    // cursor and the keys come back. Every way a drag ends goes through here (Esc, another
    // button, the panel disabled, hidden or destroyed, another panel's drag), a release too,
    // which then drops.
    void cancelDrag();

signals:
    // A press that does not start a drag: the buttons held, the one just pressed included.
    void mouseDown(Qt::MouseButtons buttons);
    // A panel dragged here and dropped, accepted by the drag-over handler.
    void dropped(QWidget* source);

protected:
    void drop(QWidget* source) override { emit dropped(source); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class DragState { Idle, Pressed, Dragging };

    // The caption laid out for painting, for one caption, size of it and size of the panel:
    // painting it again then only draws its glyphs.
    struct CaptionLayout {
        QString caption;
        int pixelSize = 0;
        QSize panelSize;
        std::unique_ptr<QTextLayout> layout;
        QPointF at;
    };
    const CaptionLayout& captionLayout();

    void press(QMouseEvent* event);
    void beginDrag();
    void updateDragCursor(const QPoint& localPos);

    QString m_caption;
    // Invalid until set: the palette's button colours.
    QColor m_color;
    QColor m_fontColor;
    int m_fontSize = 0;
    DragMode m_dragMode = DragMode::Automatic;
    // The last two: a blink swaps a tile between two sizes.
    std::array<CaptionLayout, 2> m_captionLayouts;

    DragState m_dragState = DragState::Idle;
    QPoint m_pressPos;
    // Whether the target under the pointer accepted the drag at the last motion: the cursor shows
    // it.
    bool m_dragAccepted = false;
};

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/DragTarget.h"

namespace toolkit {

DragTarget* DragTarget::at(const QWidget* widget, const QPoint& localPos) {
    QWidget* window = widget->window();
    const QPoint windowPos = widget->mapTo(window, localPos);
    if (!window->rect().contains(windowPos))
        return nullptr;
    // Only the widget under the point itself answers: a drag over a button inside an area that
    // accepts drags is refused, as the button has no say. Where no child is, the window is.
    QWidget* under = window->childAt(windowPos);
    if (under == nullptr)
        under = window;
    return dynamic_cast<DragTarget*>(under);
}

} // namespace toolkit

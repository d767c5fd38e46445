#include "toolkit/DragTarget.h"

#include <QApplication>

namespace toolkit {

DragTarget* DragTarget::at(const QPoint& globalPos) {
    // Only the widget under the point itself answers: a drag over a button inside an area that
    // accepts drags is refused, as the button has no say.
    QWidget* widget = QApplication::widgetAt(globalPos);
    return widget != nullptr ? dynamic_cast<DragTarget*>(widget) : nullptr;
}

} // namespace toolkit

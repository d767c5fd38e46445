// What one tile or slot of the board looks like and whether it can be dragged.
#pragma once

#include "rules/Colour.h"

#include <string>

namespace kadrelo {

// dmAutomatic: a left press starts dragging the panel; dmManual: it cannot be dragged.
enum class DragMode { dmManual, dmAutomatic };

struct PanelState {
    std::string caption;
    Colour color = clYellow;
    Colour fontColor = clBlue;
    int fontSize = 18; // points
    DragMode dragMode = DragMode::dmAutomatic;
    int tag = 0;

    bool operator==(const PanelState&) const = default;
};

} // namespace kadrelo

// The game's two typefaces, the Japanese UI font and the rounded digit font: the only place that
// names their families. The windows ask for a typeface at a size; this file decides which
// installed family draws it.
#pragma once

#include <QFont>

namespace toolkit {

// Makes the UI font at its usual 12 px the application's own, so that question boxes speak in it
// too, and lets the families the windows were drawn with find their free look-alikes when those
// are asked for by the old names.
void installFontStandIns();

// The Japanese UI font (menus, buttons, labels, the history) at a height in pixels (at 96 dots
// per inch).
QFont uiFont(int pixelHeight);

// The rounded font of the digit tiles and slots at a height in pixels (at 96 dots per inch).
QFont digitFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

} // namespace toolkit

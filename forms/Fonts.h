// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The game's two typefaces, the Japanese UI font and the rounded digit font: the only place that
// names their families, and the one size of the UI font. The windows ask for a typeface; this
// file decides which installed family draws it.
#pragma once

#include <QFont>

namespace forms {

// Makes the UI font the application's own, so that question boxes speak in it too, and lets the
// families the windows were drawn with find their free look-alikes when those are asked for by
// the old names.
void installFontStandIns();

// The Japanese UI font (menus, buttons, labels, the history), 12 pixels high (at 96 dots per
// inch).
QFont uiFont();

// The rounded font of the digit tiles and slots, with no size of its own: the panel that shows
// it draws its caption at the size the board's look gives (Panel::setFontSize).
QFont digitFont(QFont::Weight weight = QFont::Normal);

} // namespace forms

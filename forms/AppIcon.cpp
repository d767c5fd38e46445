// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/AppIcon.h"

#include <QPixmap>

// The 32 x 32, 16-colour picture, made from the SVG master by data/icons/make-icons.sh.
#include "kadrelo-32-16colour.xpm"

namespace forms {

QIcon appIcon() {
    static const QIcon icon{QPixmap(kadrelo_icon_xpm)};
    return icon;
}

} // namespace forms

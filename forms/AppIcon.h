// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The game's icon: the digits 1 to 4 overlapping, for the windows and the About box.
#pragma once

#include <QIcon>

namespace forms {

QIcon appIcon();

} // namespace forms

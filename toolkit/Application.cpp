// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/Application.h"

#include "toolkit/Fonts.h"
#include "toolkit/HeldKeys.h"

#include <QApplication>

namespace toolkit {

void setUpApplication(QApplication& app) {
    installFontStandIns();

    app.installEventFilter(new HeldKeyFilter(&app));
}

} // namespace toolkit

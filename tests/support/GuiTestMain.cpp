// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The entry of the widget tests: one QApplication for every test, set up as the game's own,
// on the offscreen platform unless the caller picked another.
#include "forms/Fonts.h"
#include "toolkit/HeldKeys.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::installFontStandIns();
    app.installEventFilter(new toolkit::HeldKeyFilter(&app));
    return RUN_ALL_TESTS();
}

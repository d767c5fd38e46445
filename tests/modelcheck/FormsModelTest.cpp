// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Random play on the real windows, checked against the model after every input. The default
// run is bounded and repeatable (a fixed seed); RC_PARAMS overrides any of it, for example
// RC_PARAMS="seed=7 max_success=300", or replays a failure with the reproduce=... it printed.
//
// The celebration's Timer1 gets an interval of a day as soon as the window is built, so it never
// fires by itself here; its ticks are calls of Timer1Timer(), as a command of their own. The
// offscreen platform has no window manager, so after a dialog closes the test gives the
// activation back to the main window, as a window manager does.
#include "tests/modelcheck/PlayerCommands.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace formsmodel {
namespace {

QtMessageHandler g_previousHandler = nullptr;

// QTest complains about every press a widget leaves unhandled (a disabled button, the bare
// client area): that is the input under test, not news.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("not accepted by receiving widget")) ||
        message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}

TEST(FormsModel, RandomPlayOnTheRealWindowsKeepsToTheModel) {
    g_previousHandler = qInstallMessageHandler(quietHandler);
    // Closing the main window ends the program; here the test launches it again instead.
    QApplication::setQuitOnLastWindowClosed(false);

    modelcheck::Coverage coverage = windowCoverage();
    const auto begin = std::chrono::steady_clock::now();
    const bool held = checkRandomPlay("seed=20250301 max_success=400 max_size=200", coverage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    qInstallMessageHandler(g_previousHandler);

    std::cout << coverage.summary() << " in " << seconds << " s\n";
    ASSERT_TRUE(held) << "RapidCheck's report, with the seed and the shrunk commands, is on stderr";
    // A run as long as the default must reach every path the model takes care over, or the
    // random play has stopped looking at them.
    EXPECT_EQ(coverage.unreachedInRunOf(400, 150), "") << "the random play never reached these";
}

} // namespace
} // namespace formsmodel

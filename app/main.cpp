// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Kadrelo's entry: sets up the application, creates the main window, the result dialog and the
// About box in that order, and runs until the main window closes.
#include "forms/Main.h"
#include "ListedDraws.h"
#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/AppIcon.h"
#include "forms/Fonts.h"
#include "forms/Text.h"
#include "perf/QuitAfterFirstPaint.h"
#include "rules/ClockSeededDraws.h"
#include "rules/GameTexts.h"
#include "toolkit/HeldKeys.h"

#include <QApplication>
#include <QMessageBox>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The value as one printable line: control characters written as \xNN.
std::string printable(std::string_view value) {
    std::string text;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
            text += escaped.data();
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // A scripted run names its draws; a list that cannot be used is refused here, before any
    // window, rather than ignored or left to hang the first game.
    std::optional<ListedDraws> listedDraws;
    if (const char* list = std::getenv("KADRELO_SCRIPTED_DRAWS")) {
        std::string problem;
        listedDraws = ListedDraws::parse(list, problem);
        if (!listedDraws) {
            std::fprintf(stderr, "kadrelo: KADRELO_SCRIPTED_DRAWS=\"%s\" refused: %s\n",
                         printable(list).c_str(), problem.c_str());
            return 2;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(forms::toQString(kadrelo::texts::gameName));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tallowfen.Kadrelo"));
    // The typefaces the windows were drawn with find their free look-alikes; a held key acts once
    // in every window.
    forms::installFontStandIns();
    app.installEventFilter(new toolkit::HeldKeyFilter(&app));
    QApplication::setWindowIcon(forms::appIcon());

    try {
        // Real games draw from the clock; a scripted run may fix the draws instead.
        kadrelo::ClockSeededDraws clockDraws;
        kadrelo::DrawSource* draws = &clockDraws;
        if (listedDraws)
            draws = &*listedDraws;
        forms::TfrmMain frmMain(*draws);
        auto* frmAns = new forms::TfrmAns(&frmMain);
        auto* fAbout = new forms::TfAbout(&frmMain);
        frmMain.attachDialogs(frmAns, fAbout);

        // For start-up measurements (perf/): quits once the main window has painted.
        perf::quitAfterFirstPaintIfAsked(frmMain);

        frmMain.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // What escapes the game is shown to the player under the game's name; nothing is lost
        // by ending, as the game keeps no state.
        QMessageBox::critical(nullptr, forms::toQString(kadrelo::texts::gameName),
                              QString::fromLocal8Bit(error.what()));
        return 0;
    }
}

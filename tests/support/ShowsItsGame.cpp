// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/ShowsItsGame.h"

#include "rules/GameTexts.h"

#include <QPalette>

namespace guitest {

WindowLook lookOfTheGame(const kadrelo::Game& game, int shownRow) {
    namespace texts = kadrelo::texts;
    WindowLook look;
    for (std::size_t digit = 0; digit < look.tileLooks.size(); ++digit) {
        look.tileLooks[digit] = kadrelo::tileLook(game, static_cast<int>(digit));
        look.tileNames[digit] = texts::tileDescription(game, static_cast<int>(digit));
    }
    for (std::size_t index = 0; index < look.slotLooks.size(); ++index) {
        look.slotLooks[index] = kadrelo::slotLook(game, static_cast<int>(index));
        look.slotNames[index] = texts::slotDescription(game, static_cast<int>(index));
    }
    look.okEnabled = game.canSubmit();
    look.clearEnabled = game.isRunning();
    look.windowEnabled = !game.isLocked();
    look.title = texts::windowTitle(game);
    for (const kadrelo::HistoryEntry& entry : game.history())
        look.history.push_back(texts::historyLine(entry));
    look.currentRow = shownRow;
    const texts::ResultDialogText result = texts::resultDialogText(game);
    look.resultVerdict = result.verdict;
    look.resultLabel = result.label;
    return look;
}

std::vector<std::string> differencesFromItsGame(const GameWindows& windows) {
    const kadrelo::Game& game = windows.game();
    const WindowLook seen = lookOf(windows);
    std::vector<std::string> lines = differences(seen, lookOfTheGame(game, seen.currentRow));
    if (seen.currentRow < -1 || seen.currentRow >= static_cast<int>(seen.history.size()))
        lines.push_back("history line " + std::to_string(seen.currentRow) + " is selected of " +
                        std::to_string(seen.history.size()));
    if (windows.timer1()->isActive() != game.isLocked())
        lines.push_back(std::string("Timer1 is ") +
                        (windows.timer1()->isActive() ? "running" : "stopped") +
                        (game.isLocked() ? " while the game is locked" : " while nothing blinks"));
    const QColor background = windows.board()->palette().color(QPalette::Window);
    if (colourOf(background) != kadrelo::boardBackground)
        lines.push_back("the board stands on " + background.name().toStdString());
    return lines;
}

::testing::AssertionResult showsItsGame(const GameWindows& windows) {
    const std::vector<std::string> lines = differencesFromItsGame(windows);
    if (lines.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the window differs from its game:";
    for (const std::string& line : lines)
        failure << "\n  - " << line;
    return failure;
}

} // namespace guitest

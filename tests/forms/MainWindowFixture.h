// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The fixture of the main window's tests: the game's windows (GameWindows) on the offscreen
// screen with the secret the test chooses, the dialogs it expects answered, and the few steps of
// play the tests share. A test says what its input does in the game's own terms (the board, the
// phase, the history) and checks that the window shows what its game says (showsItsGame).
#pragma once

#include "rules/Game.h"
#include "rules/GameTexts.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Heard.h"
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Named.h"
#include "tests/support/ShowsItsGame.h"
#include "tests/support/WindowReading.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace guitest {

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GameWindows& window() const { return *windows; }
    const kadrelo::Game& game() const { return windows->game(); }
    toolkit::Panel* tile(int digit) const { return windows->tile(digit); }
    // The slot at the game's index: 0 is pnlAns1, the leftmost.
    toolkit::Panel* slot(int index) const { return windows->slot(index); }
    QPushButton* cmdOk() const { return windows->cmdOk(); }
    QPushButton* cmdClear() const { return windows->cmdClear(); }
    QPushButton* cmdStart() const { return windows->cmdStart(); }
    QListWidget* lstHB() const { return windows->lstHB(); }
    QTimer* timer1() const { return windows->timer1(); }

    // The slots as the game holds them, left to right, '.' for an empty one: "50..".
    std::string slotsOfTheGame() const;

    // Scripts the next secret's draws and presses Start while no unsolved game runs.
    void startGame(std::initializer_list<std::int32_t> secretDraws);
    // Drags the guess's tiles onto the slots, left to right.
    void place(const char* guess);
    // OK, with the result dialog acknowledged; returns what it showed.
    SeenModal submit();

    // The result dialog, answered by `act`. First, while it is open, it and the main window must
    // show what their game holds; what the game announced is kept in `announced`.
    ModalAnswerer::Expectation resultDialog(const QString& description,
                                            const ModalAnswerer::Act& act);
    // The result dialog, acknowledged by a click on its OK.
    ModalAnswerer::Expectation resultClickOk();

    kadrelo::fakes::ScriptedDraws draws;
    std::unique_ptr<GameWindows> windows;
    forms::TfrmMain* frmMain = nullptr;
    forms::TfrmAns* frmAns = nullptr;
    forms::TfAbout* fAbout = nullptr;
    ModalAnswerer modals;
    // What a screen reader is given to speak, from before the windows are built.
    Heard voice;
    // What the game announced at each result dialog the fixture's expectations answered.
    std::vector<kadrelo::Announcement> announced;
};

} // namespace guitest

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The one check of the main window against its game, for the widget tests and the random play
// alike: every tile and slot draws what BoardLook says and is read out as GameTexts says, the
// board stands on BoardLook's background, OK and Clear are offered as the game says, the window
// is locked and Timer1 runs exactly while the game is locked, the title, the history and the
// result dialog read as GameTexts writes them, and the selected history line is one of them.
// What the game should be is not asked here: the rules' tests and the oracle say that.
#pragma once

#include "tests/support/GameWindows.h"
#include "tests/support/WindowReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guitest {

// The main window as its game says it must look; the selected history line is the one shown,
// as the player may have picked any line.
WindowLook lookOfTheGame(const kadrelo::Game& game, int shownRow);

// Where the windows differ from what their game says, each as "what is X, expected Y".
std::vector<std::string> differencesFromItsGame(const GameWindows& windows);

// For EXPECT_TRUE: the differences, a line each, when there are any.
::testing::AssertionResult showsItsGame(const GameWindows& windows);

} // namespace guitest

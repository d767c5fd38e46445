// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Reading a game, the one under test (kadrelo::Game) or the oracle's, with one and the same
// code: both speak the words of rules/Game.h, so nothing stands between them to translate. Two
// readings are compared as values (differencesByName in Readings.h); only when they differ are
// they written out by name. Beside it, what must hold of the game under test whatever the oracle
// says.
#pragma once

#include "rules/Game.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/modelcheck/OracleGame.h"
#include "tests/modelcheck/Readings.h"

#include <string>
#include <vector>

namespace modelcheck {

// Everything a game holds, each value as text.
struct GameReading {
    std::string phase;
    bool isRunning = false;
    bool isSolved = false;
    bool mustConfirmGiveUp = false;
    bool isLocked = false;
    bool canSubmit = false;
    // The slots and the guess they make, left to right: "[1 - 3 -]".
    std::string inSlots;
    std::string guess;
    std::string guessText;
    // The digits of the placed tiles, and each tile's mark: "-fb-------" ('f' fuchsia, 'b' black).
    std::string placed;
    std::string marks;
    // The tiles and the slots a left press drags: "0123456789 1234". The game's are BoardLook's.
    std::string draggable;
    std::string secret;
    std::vector<std::string> history;
    int selectedHistoryLine = -1;
    int triesTaken = 0;
    std::string lastResult;
    std::string announcement;
    int celebrationTick = 0;
    // The draw source's calls in order: 'R' a reseed, 'N' a draw.
    std::string drawCalls;

    bool operator==(const GameReading&) const = default;
    void addTo(Readings& readings) const;
};

// The game under test, with the calls its draw source took.
GameReading readGame(const kadrelo::Game& game, const kadrelo::fakes::ScriptedDraws& draws);
// What the oracle says the game holds.
GameReading readGame(const oracle::Game& game);

// What holds of the game whatever the oracle says, read from the game alone: a second line of
// defence should the oracle and the game ever agree on a mistake.
std::vector<std::string> brokenInvariants(const kadrelo::Game& game);

} // namespace modelcheck

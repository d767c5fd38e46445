// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Random play against kadrelo::Game, checked by RapidCheck against the oracle (OracleGame.h)
// after every step: every act a player or the timer can give, inputs while the celebration locks
// the window included (they must change nothing). The game and the oracle are read whole, by the
// same code (GameReading.h), and the game's draw source's calls with them.
#pragma once

#include "tests/modelcheck/Coverage.h"

#include <string>

namespace kadrelo::model {

// What the random play counts: the win, the whole celebration, the give-up, relaunches, and
// input while the window is locked, right after the win too.
modelcheck::Coverage gameCoverage();

// Plays random sequences with RapidCheck's parameters, RC_PARAMS over the defaults, counting
// into the coverage. Returns whether every sequence kept to the oracle; RapidCheck reports on
// stderr (a failure with the seed and the shrunk steps).
bool checkRandomPlay(const std::string& defaults, modelcheck::Coverage& coverage);

} // namespace kadrelo::model

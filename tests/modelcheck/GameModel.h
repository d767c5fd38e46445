// Random play against kadrelo::Game, checked by RapidCheck against the oracle (Oracle.h)
// after every step: every act a player or the timer can give, inputs while the celebration locks
// the window included (they must change nothing), with the board's looks and the texts read
// through BoardLook and GameTexts as the windows draw them.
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

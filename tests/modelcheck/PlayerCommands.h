// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Random play on the real main window, driven by RapidCheck's stateful testing: each command
// is one real input (a click, a drag, a key, a close attempt, a tick of the celebration), the
// dialogs it opens are answered as generated, and after it (and around every dialog) the window
// is checked: what only the window has against the window model (WindowModel.h), what it shows
// against its game (tests/support/ShowsItsGame.h), and its game against the oracle.
#pragma once

#include "tests/modelcheck/Coverage.h"

#include <string>

namespace formsmodel {

// What the random play counts: results, wins, the end of a celebration, give-ups, closed
// windows, and input while the window is locked, right after the win too.
modelcheck::Coverage windowCoverage();

// Runs the random play with RapidCheck's parameters, RC_PARAMS over the defaults, counting into
// the coverage. Returns whether every sequence kept to the model; RapidCheck reports on stderr
// (a failure with the seed and the shrunk commands).
bool checkRandomPlay(const std::string& defaults, modelcheck::Coverage& coverage);

} // namespace formsmodel

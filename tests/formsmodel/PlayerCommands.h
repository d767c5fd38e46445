// Random play on the real main window, driven by RapidCheck's stateful testing: each command
// is one real input (a click, a drag, a key, a close attempt, a tick of the celebration), the
// dialogs it opens are answered as generated, and after it the widgets are compared with the
// model in WindowModel.h.
#pragma once

#include <rapidcheck/detail/TestParams.h>

#include <string>

namespace formsmodel {

// How much the random play reached.
struct Coverage {
    long sequences = 0;
    long steps = 0;
    long blockedInputs = 0;       // inputs while the board blinked
    long resultsAnswered = 0;     // result dialogs of a guess
    long wins = 0;                // of them, the code cracked
    long givenUp = 0;             // reveals answered
    long celebrationsEnded = 0;   // play-again questions
    long inputsRightAfterWin = 0; // inputs between the win and the first tick (all refused)
    long closes = 0;              // windows closed (and launched again)
    int maxTry = 0;
};

// Runs the random play; returns whether every sequence kept to the model. The report holds
// RapidCheck's message (the seed and the shrunk commands on a failure).
bool checkRandomPlay(const rc::detail::TestParams& params, std::string& report, Coverage& coverage);

// RapidCheck's parameters: RC_PARAMS as the caller set it, over the given defaults. Call it
// before anything else in RapidCheck runs.
rc::detail::TestParams paramsWithDefaults(const std::string& defaults);

} // namespace formsmodel

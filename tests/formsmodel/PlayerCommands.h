// Random play on the real main window, driven by RapidCheck's stateful testing: each command
// is one real input (a click, a drag, a key, a close attempt, a tick of the celebration), the
// dialogs it opens are answered as generated, and after it the widgets are compared with the
// window model (WindowModel.h) and the oracle under it.
#pragma once

#include <string>

namespace formsmodel {

// How much the random play reached, counted by the test itself.
struct Coverage {
    long sequences = 0;
    long steps = 0;
    long longestSequence = 0;     // steps
    long blockedInputs = 0;       // inputs while the board blinked
    long inputsRightAfterWin = 0; // of them, between the win's OK and the first tick
    long resultsAnswered = 0;     // result dialogs of a guess
    long wins = 0;                // of them, the code cracked
    long givenUp = 0;             // reveals answered
    long celebrationsEnded = 0;   // play-again questions
    long closes = 0;              // windows closed (and launched again)
    int maxTry = 0;
};

// Runs the random play with RapidCheck's parameters, RC_PARAMS over the defaults. Returns
// whether every sequence kept to the model; RapidCheck reports on stderr (a failure with the
// seed and the shrunk commands).
bool checkRandomPlay(const std::string& defaults, Coverage& coverage);

// The coverage in one line.
std::string summary(const Coverage& coverage);

} // namespace formsmodel

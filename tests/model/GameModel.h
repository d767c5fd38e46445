// Random play against kadrelo::Game, checked by RapidCheck against the oracle (tests/oracle)
// after every step: every act a player or the timer can give, inputs while the celebration locks
// the window included (they must change nothing), with the board's looks and the texts read
// through BoardLook and GameTexts as the windows draw them.
#pragma once

#include <string>

namespace kadrelo::model {

// How much of the game the random play reached, counted by the test itself.
struct Coverage {
    long sequences = 0;
    long steps = 0;
    long longestSequence = 0;      // steps
    long missed = 0;               // guesses scored that did not crack the code
    long cracked = 0;              // guesses that cracked it
    long celebrationsFinished = 0; // play-again questions
    long givenUp = 0;
    long relaunches = 0;
    long lockedInputs = 0;        // player's inputs while the celebration locked the window
    long lockedRightAfterWin = 0; // of them, between the win's OK and the first blink
    int maxTry = 0;               // the highest try a title named
};

// Plays random sequences with RapidCheck's parameters, RC_PARAMS over the defaults. Returns
// whether every sequence kept to the oracle; RapidCheck reports on stderr (a failure with the
// seed and the shrunk steps).
bool checkRandomPlay(const std::string& defaults, Coverage& coverage);

// The coverage in one line.
std::string summary(const Coverage& coverage);

} // namespace kadrelo::model

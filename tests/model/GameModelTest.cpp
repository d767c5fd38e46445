// Random play against the game, checked step by step against the oracle (GameModel.cpp). The
// default run is bounded and repeatable (a fixed seed); RC_PARAMS overrides any of it, e.g.
// RC_PARAMS="seed=7 max_success=500", or replays a failure with the reproduce=... it printed.
#include "tests/model/GameModel.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kadrelo::model {
namespace {

TEST(GameModel, RandomPlayKeepsToTheOracle) {
    Coverage coverage;
    const bool held = checkRandomPlay("seed=20240901 max_success=2000 max_size=200", coverage);
    std::cout << summary(coverage) << "\n";
    ASSERT_TRUE(held) << "RapidCheck's report, with the seed and the shrunk steps, is on stderr";
    // A run as long as the default must reach the win, the whole celebration, the give-up and
    // input while locked, right after the win too, or the random play has stopped looking there.
    if (coverage.sequences >= 1000 && coverage.longestSequence >= 150) {
        EXPECT_GT(coverage.cracked, 0) << "no game was cracked";
        EXPECT_GT(coverage.celebrationsFinished, 0) << "no celebration ran to its question";
        EXPECT_GT(coverage.givenUp, 0) << "no game was given up";
        EXPECT_GT(coverage.lockedInputs, 0) << "no input came while the board was locked";
        EXPECT_GT(coverage.lockedRightAfterWin, 0) << "no input came before the first blink";
    }
}

} // namespace
} // namespace kadrelo::model

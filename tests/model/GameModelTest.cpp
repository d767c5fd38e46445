// Random play against the game, checked step by step against the model in GameModel.cpp.
// The default run is bounded and repeatable (a fixed seed); RC_PARAMS overrides any of it, e.g.
// RC_PARAMS="seed=7 max_success=500", or replays a failure with the reproduce=... it printed.
#include "tests/model/GameModel.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kadrelo::model {
namespace {

TEST(GameModel, RandomPlayKeepsTheRules) {
    const auto params = paramsWithDefaults("seed=20240901 max_success=2000 max_size=200");
    Coverage coverage;
    std::string report;
    const bool held = checkRandomPlay(params, report, coverage);
    std::cout << "seed " << params.seed << ": " << coverage.sequences << " sequences, "
              << coverage.steps << " steps, " << coverage.missed << " guesses missed, "
              << coverage.cracked << " codes cracked, " << coverage.celebrationsFinished
              << " celebrations finished, " << coverage.givenUp << " games given up, "
              << coverage.relaunches << " relaunches, " << coverage.lockedInputs
              << " inputs while locked, try " << coverage.maxTry << " reached\n";
    ASSERT_TRUE(held) << report;
    // A run of this length must reach the win, the whole celebration and the give-up path, or the
    // random play has stopped looking at them.
    if (params.maxSuccess >= 1000) {
        EXPECT_GT(coverage.cracked, 0) << "no game was cracked";
        EXPECT_GT(coverage.celebrationsFinished, 0) << "no celebration ran to its question";
        EXPECT_GT(coverage.givenUp, 0) << "no game was given up";
        EXPECT_GT(coverage.lockedInputs, 0) << "no input came while the board was locked";
    }
}

} // namespace
} // namespace kadrelo::model

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Random play against the game, checked step by step against the oracle (GameModel.cpp). The
// default run is bounded and repeatable (a fixed seed); RC_PARAMS overrides any of it, e.g.
// RC_PARAMS="seed=7 max_success=500", or replays a failure with the reproduce=... it printed.
#include "tests/modelcheck/GameModel.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kadrelo::model {
namespace {

TEST(GameModel, RandomPlayKeepsTheRules) {
    modelcheck::Coverage coverage = gameCoverage();
    const bool held = checkRandomPlay("seed=20240901 max_success=2000 max_size=200", coverage);
    std::cout << coverage.summary() << "\n";
    ASSERT_TRUE(held) << "RapidCheck's report, with the seed and the shrunk steps, is on stderr";
    // A run as long as the default must reach every event it counts, or the random play has
    // stopped looking there.
    EXPECT_EQ(coverage.unreachedInRunOf(1000, 150), "") << "the random play never reached these";
}

} // namespace
} // namespace kadrelo::model

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A long random play against the game, outside ctest: 100000 sequences of up to 401 steps,
// from a new random seed each run (RapidCheck prints it). RC_PARAMS overrides any of it, e.g.
//   RC_PARAMS="max_success=1000000 max_size=1000" build/tests/modelcheck/model_soak
#include "tests/modelcheck/GameModel.h"

#include <chrono>
#include <iostream>

int main() {
    using namespace kadrelo::model;
    const auto begin = std::chrono::steady_clock::now();
    modelcheck::Coverage coverage = gameCoverage();
    const bool held = checkRandomPlay("max_success=100000 max_size=400", coverage);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << coverage.summary() << " in " << seconds << " s\n"
              << (held ? "model soak: passed" : "model soak: FAILED") << std::endl;
    return held ? 0 : 1;
}

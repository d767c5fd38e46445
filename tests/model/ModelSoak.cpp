// A long random play against the game, outside ctest: 100000 sequences of up to 401 steps, from a
// new random seed each run. RC_PARAMS overrides any of it, e.g.
//   RC_PARAMS="max_success=1000000 max_size=1000" build/tests/model/model_soak
#include "tests/model/GameModel.h"

#include <chrono>
#include <iostream>

int main() {
    using namespace kadrelo::model;
    const auto params = paramsWithDefaults("max_success=100000 max_size=400");
    std::cout << "model soak: seed " << params.seed << ", " << params.maxSuccess
              << " sequences, size up to " << params.maxSize << std::endl;

    const auto begin = std::chrono::steady_clock::now();
    Coverage coverage;
    std::string report;
    const bool held = checkRandomPlay(params, report, coverage);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    std::cout << report << "\n"
              << coverage.sequences << " sequences, " << coverage.steps << " steps, "
              << coverage.missed << " guesses missed, " << coverage.cracked << " codes cracked, "
              << coverage.celebrationsFinished << " celebrations finished, " << coverage.givenUp
              << " games given up, " << coverage.relaunches << " relaunches, try "
              << coverage.maxTry << " reached in " << seconds << " s" << std::endl;
    std::cout << (held ? "model soak: passed" : "model soak: FAILED") << std::endl;
    return held ? 0 : 1;
}

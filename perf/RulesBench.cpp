// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/ClockSeededDraws.h"
#include "rules/ResultCode.h"
#include "rules/SecretCode.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace kadrelo;

// Draws from a small generator seeded once with a fixed value; reseeding costs nothing, so
// next to the clock-seeded source this shows what the clock and the engine's seeding cost.
class FixedSeedDraws final : public DrawSource {
public:
    void reseed() override {}
    std::int32_t next() override { return static_cast<std::int32_t>(m_engine()); }

private:
    std::minstd_rand m_engine{20240615};
};

std::vector<SecretCode> allCodes() {
    std::vector<SecretCode> codes;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                for (int d = 0; d < 10; ++d)
                    if (a != b && a != c && a != d && b != c && b != d && c != d)
                        codes.push_back(SecretCode({a, b, c, d}));
    return codes;
}

void BM_MakeSecret_ClockSeeded(benchmark::State& state) {
    ClockSeededDraws draws;
    for ([[maybe_unused]] auto _ : state) {
        SecretCode code = SecretCode::make(draws);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_MakeSecret_ClockSeeded);

void BM_MakeSecret_FixedSeed(benchmark::State& state) {
    FixedSeedDraws draws;
    for ([[maybe_unused]] auto _ : state) {
        SecretCode code = SecretCode::make(draws);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_MakeSecret_FixedSeed);

void BM_ScoreOneGuess(benchmark::State& state) {
    SecretCode secret({5, 8, 0, 7});
    Guess guess{5, 8, 7, 0};
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(secret);
        benchmark::DoNotOptimize(guess);
        ResultCode result = score(secret, guess);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ScoreOneGuess);

// One iteration is a whole sweep: every secret against every guess.
void BM_ScoreAllPairs(benchmark::State& state) {
    const std::vector<SecretCode> codes = allCodes();
    for ([[maybe_unused]] auto _ : state) {
        for (const SecretCode& secret : codes) {
            for (const SecretCode& guess : codes) {
                ResultCode result = score(secret, guess.digits());
                benchmark::DoNotOptimize(result);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()) *
                            static_cast<std::int64_t>(codes.size()));
    state.counters["pairs"] = static_cast<double>(codes.size() * codes.size());
}
BENCHMARK(BM_ScoreAllPairs)->Unit(benchmark::kMillisecond);

} // namespace

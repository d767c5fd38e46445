// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/GameTexts.h"
#include "rules/ResultCode.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kadrelo {
namespace {

SecretCode codeOf(const std::string& text) {
    SecretCode::Digits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = text[i] - '0';
    return SecretCode(digits);
}

struct ScoreCase {
    std::string secret;
    Guess guess;
    std::string expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.secret << " vs {" << c.guess[0] << ',' << c.guess[1] << ',' << c.guess[2] << ','
        << c.guess[3] << "} -> " << c.expected;
}

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, GivesTheResultCode) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(score(codeOf(c.secret), c.guess).text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Secret1234, Score,
                         ::testing::Values(ScoreCase{"1234", {4, 3, 2, 1}, "0H4B"},
                                           ScoreCase{"1234", {1, 2, 4, 3}, "2H2B"},
                                           ScoreCase{"1234", {1, 5, 6, 2}, "1H1B"},
                                           ScoreCase{"1234", {5, 6, 7, 8}, "0H0B"},
                                           ScoreCase{"1234", {1, 2, 3, 4}, "4H0B"},
                                           ScoreCase{"1234", {2, 1, 3, 5}, "1H2B"},
                                           ScoreCase{"1234", {1, 2, 3, 9}, "3H0B"}));

// A leading zero is a digit like any other.
INSTANTIATE_TEST_SUITE_P(LeadingZero, Score,
                         ::testing::Values(ScoreCase{"0592", {0, 5, 9, 2}, "4H0B"},
                                           ScoreCase{"0592", {5, 0, 9, 2}, "2H2B"},
                                           ScoreCase{"0592", {2, 9, 5, 0}, "0H4B"},
                                           ScoreCase{"0592", {0, 1, 2, 3}, "1H1B"},
                                           ScoreCase{"0592", {1, 2, 3, 0}, "0H2B"},
                                           ScoreCase{"0592", {9, 8, 7, 6}, "0H1B"}));

// An empty slot (-1) matches nothing, not even a 0.
INSTANTIATE_TEST_SUITE_P(EmptySlots, Score,
                         ::testing::Values(ScoreCase{"1234", {-1, -1, -1, -1}, "0H0B"},
                                           ScoreCase{"1234", {1, -1, 3, -1}, "2H0B"},
                                           ScoreCase{"0592", {-1, 0, -1, -1}, "0H1B"},
                                           ScoreCase{"0592", {0, -1, -1, -1}, "1H0B"}));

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

unsigned digitMask(const SecretCode& code) {
    unsigned mask = 0;
    for (int digit : code.digits())
        mask |= 1u << digit;
    return mask;
}

// Every secret against every guess the board can make. For any secret, the guesses split over
// the results as counting says they must: 9 derangements score 0H4B, 6 swaps of a pair score
// 2H2B, 6*5*4*3 guesses share no digit, and so on.
TEST(ScoreAllPairs, EverySecretSplitsTheGuessesTheSameWay) {
    using Counts = std::array<std::array<int, 5>, 5>; // [hits][blows]
    Counts expected{};
    expected[0] = {360, 1440, 1260, 264, 9};
    expected[1] = {480, 720, 216, 8, 0};
    expected[2] = {180, 72, 6, 0, 0};
    expected[3] = {24, 0, 0, 0, 0};
    expected[4] = {1, 0, 0, 0, 0};

    const std::vector<SecretCode> codes = allCodes();
    ASSERT_EQ(codes.size(), 5040u);

    std::set<std::string> seen;
    for (const SecretCode& secret : codes) {
        Counts counts{};
        const unsigned secretMask = digitMask(secret);
        for (const SecretCode& guessCode : codes) {
            const ResultCode result = score(secret, guessCode.digits());
            ASSERT_TRUE(result.hits >= 0 && result.hits <= 4 && result.blows >= 0 &&
                        result.blows <= 4)
                << secret.text() << " vs " << guessCode.text() << ": " << result.text();
            ++counts[static_cast<std::size_t>(result.hits)][static_cast<std::size_t>(result.blows)];
            // Hits and blows together are the digits the two share, wherever they stand.
            const int shared = __builtin_popcount(secretMask & digitMask(guessCode));
            if (result.hits + result.blows != shared ||
                (result.hits == 4) != (secret == guessCode) ||
                score(guessCode, secret.digits()) != result) {
                FAIL() << secret.text() << " vs " << guessCode.text() << ": " << result.text();
            }
        }
        if (counts != expected) {
            FAIL() << "secret " << secret.text() << " splits the guesses differently";
        }
        for (std::size_t h = 0; h < 5; ++h)
            for (std::size_t b = 0; b < 5; ++b)
                if (counts[h][b] > 0)
                    seen.insert(ResultCode{static_cast<int>(h), static_cast<int>(b)}.text());
    }

    const std::set<std::string> fourteen{"0H0B", "0H1B", "0H2B", "0H3B", "0H4B", "1H0B", "1H1B",
                                         "1H2B", "1H3B", "2H0B", "2H1B", "2H2B", "3H0B", "4H0B"};
    EXPECT_EQ(seen, fourteen);
    // Every result but the solved one is in the verdicts' table.
    for (const std::string& code : seen) {
        if (code == "4H0B")
            EXPECT_FALSE(verdictForCode(code).has_value());
        else
            EXPECT_TRUE(verdictForCode(code).has_value()) << code;
    }
}

} // namespace
} // namespace kadrelo

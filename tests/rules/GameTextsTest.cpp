#include "rules/GameTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace kadrelo {
namespace {

using VerdictCase = std::pair<std::string, std::optional<std::string>>;

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, FollowsTheTable) {
    const auto& [code, verdict] = GetParam();
    EXPECT_EQ(texts::verdictFor(code), verdict) << '"' << code << '"';
}

INSTANTIATE_TEST_SUITE_P(Poor, Verdict,
                         ::testing::Values(VerdictCase{"0H0B", "残念！"},
                                           VerdictCase{"0H1B", "残念！"},
                                           VerdictCase{"0H2B", "残念！"},
                                           VerdictCase{"1H0B", "残念！"}));
INSTANTIATE_TEST_SUITE_P(Fair, Verdict,
                         ::testing::Values(VerdictCase{"1H1B", "まだまだ！"},
                                           VerdictCase{"2H0B", "まだまだ！"}));
INSTANTIATE_TEST_SUITE_P(Good, Verdict,
                         ::testing::Values(VerdictCase{"0H3B", "もう少し！"},
                                           VerdictCase{"0H4B", "もう少し！"},
                                           VerdictCase{"1H2B", "もう少し！"},
                                           VerdictCase{"2H1B", "もう少し！"}));
INSTANTIATE_TEST_SUITE_P(Close, Verdict,
                         ::testing::Values(VerdictCase{"1H3B", "惜しい！"},
                                           VerdictCase{"2H2B", "惜しい！"},
                                           VerdictCase{"3H0B", "惜しい！"}));
// The solved code has its own caption; the empty code must not match the table's unused
// entries; an impossible code, a near miss and a longer string match nothing either.
INSTANTIATE_TEST_SUITE_P(
    None, Verdict,
    ::testing::Values(VerdictCase{"4H0B", std::nullopt}, VerdictCase{"", std::nullopt},
                      VerdictCase{"3H1B", std::nullopt}, VerdictCase{"0h0b", std::nullopt},
                      VerdictCase{"0H0", std::nullopt}, VerdictCase{"0H0B ", std::nullopt}));

TEST(RevealLabel, NamesTheSecretWithItsLeadingZero) {
    EXPECT_EQ(texts::revealLabel("0123"), "正解は 0123 でした。");
    EXPECT_EQ(texts::revealLabel("5807"), "正解は 5807 でした。");
}

TEST(HistoryLine, IndentsGuessAndArrow) {
    EXPECT_EQ(texts::historyLine("1234", "0H2B"), "  1234  -->  0H2B");
    EXPECT_EQ(texts::historyLine("0592", "4H0B"), "  0592  -->  4H0B");
}

class TryTitle : public ::testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(TryTitle, NamesTheTry) {
    EXPECT_EQ(texts::tryTitle(GetParam().first), GetParam().second);
}

// Only 1, 2 and 3 take st, nd, rd; from 4 on every number takes th, 21 and 22 included.
INSTANTIATE_TEST_SUITE_P(Numbers, TryTitle,
                         ::testing::Values(std::pair{1, std::string("Kadrelo - 1st Try")},
                                           std::pair{2, std::string("Kadrelo - 2nd Try")},
                                           std::pair{3, std::string("Kadrelo - 3rd Try")},
                                           std::pair{4, std::string("Kadrelo - 4th Try")},
                                           std::pair{11, std::string("Kadrelo - 11th Try")},
                                           std::pair{12, std::string("Kadrelo - 12th Try")},
                                           std::pair{13, std::string("Kadrelo - 13th Try")},
                                           std::pair{21, std::string("Kadrelo - 21th Try")},
                                           std::pair{22, std::string("Kadrelo - 22th Try")},
                                           std::pair{23, std::string("Kadrelo - 23th Try")},
                                           std::pair{101, std::string("Kadrelo - 101th Try")}));

} // namespace
} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Which result earns which verdict: the table of the thirteen codes short of a cracked code,
// looked up by the code's exact text, and the cracked code well done.
#include "rules/Verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace kadrelo {
namespace {

using VerdictCase = std::pair<std::string, std::optional<Verdict>>;

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, FollowsTheTable) {
    const auto& [code, verdict] = GetParam();
    EXPECT_EQ(verdictForCode(code), verdict) << '"' << code << '"';
}

INSTANTIATE_TEST_SUITE_P(Poor, VerdictTable,
                         ::testing::Values(VerdictCase{"0H0B", Verdict::tooBad},
                                           VerdictCase{"0H1B", Verdict::tooBad},
                                           VerdictCase{"0H2B", Verdict::tooBad},
                                           VerdictCase{"1H0B", Verdict::tooBad}));
INSTANTIATE_TEST_SUITE_P(Fair, VerdictTable,
                         ::testing::Values(VerdictCase{"1H1B", Verdict::notYet},
                                           VerdictCase{"2H0B", Verdict::notYet}));
INSTANTIATE_TEST_SUITE_P(Good, VerdictTable,
                         ::testing::Values(VerdictCase{"0H3B", Verdict::aLittleMore},
                                           VerdictCase{"0H4B", Verdict::aLittleMore},
                                           VerdictCase{"1H2B", Verdict::aLittleMore},
                                           VerdictCase{"2H1B", Verdict::aLittleMore}));
INSTANTIATE_TEST_SUITE_P(Close, VerdictTable,
                         ::testing::Values(VerdictCase{"1H3B", Verdict::soClose},
                                           VerdictCase{"2H2B", Verdict::soClose},
                                           VerdictCase{"3H0B", Verdict::soClose}));
// The cracked code is not in the table; the empty code must not match the table's unused
// places; an impossible code, a near miss and a longer string match nothing either.
INSTANTIATE_TEST_SUITE_P(
    None, VerdictTable,
    ::testing::Values(VerdictCase{"4H0B", std::nullopt}, VerdictCase{"", std::nullopt},
                      VerdictCase{"3H1B", std::nullopt}, VerdictCase{"0h0b", std::nullopt},
                      VerdictCase{"0H0", std::nullopt}, VerdictCase{"0H0B ", std::nullopt}));

// A cracked code is well done; any other result is judged by the table.
TEST(VerdictOf, ACrackedCodeIsWellDone) {
    EXPECT_EQ(verdictOf(ResultCode{4, 0}), Verdict::wellDone);
    EXPECT_EQ(verdictOf(ResultCode{2, 1}), Verdict::aLittleMore);
    EXPECT_EQ(verdictOf(ResultCode{3, 1}), std::nullopt);
}

} // namespace
} // namespace kadrelo

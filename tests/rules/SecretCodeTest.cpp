// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/SecretCode.h"

#include "tests/fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kadrelo {
namespace {

using fakes::ScriptedDraws;

struct MakeCase {
    const char* name;
    std::vector<std::int32_t> draws;
    std::string expected;
    std::size_t drawsUsed;
};

void PrintTo(const MakeCase& c, std::ostream* os) {
    *os << c.name;
}

class SecretCodeMake : public ::testing::TestWithParam<MakeCase> {};

TEST_P(SecretCodeMake, ReseedsOnceThenDrawsFourBeforeRedrawingRepeats) {
    const MakeCase& c = GetParam();
    ScriptedDraws draws(c.draws);

    const SecretCode code = SecretCode::make(draws);

    EXPECT_EQ(code.text(), c.expected);
    EXPECT_EQ(draws.reseeds(), 1);
    // The reseed comes before any draw, and no draw is taken beyond the ones needed.
    // (Built by appending: g++ 12 at -O3 misreads an inlined "R" + std::string as an
    // overlapping copy and raises a false -Wrestrict.)
    EXPECT_EQ(draws.log(), std::string("R").append(c.drawsUsed, 'N'));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SecretCodeMake,
    ::testing::Values(
        MakeCase{"NoRepeats", {5, 8, 0, 7, 9}, "5807", 4},
        MakeCase{"LeadingZeroKept", {0, 5, 9, 2}, "0592", 4},
        // All four draws come first: d2 is redrawn from the fifth draw, not the third.
        MakeCase{"RedrawsFollowTheFirstFour", {3, 3, 4, 3, 7, 9}, "3749", 6},
        // d3 is compared with d2 as redrawn, so a d3 that differed from the first d2 can
        // still be redrawn.
        MakeCase{"ThirdComparedWithRedrawnSecond", {5, 5, 6, 8, 6, 1}, "5618", 6},
        MakeCase{"EveryDrawTheSame", {5, 5, 5, 5, 5, 5, 1, 1, 5, 2, 2, 1, 5, 3}, "5123", 14},
        MakeCase{"FourthRedrawnUntilNew", {1, 2, 3, 1, 2, 3, 1, 2, 3, 0}, "1230", 10},
        MakeCase{"LargeDrawsTakenModuloTen", {2147483647, 13, 1000000004, 26}, "7346", 4},
        // 17, 7, 27 and 1234567 are all the digit 7: repeats are judged on the digit.
        MakeCase{"RepeatsJudgedAfterModulo", {17, 7, 27, 1234567, 8, 90, 41, 99}, "7801", 7}),
    [](const ::testing::TestParamInfo<MakeCase>& info) { return std::string(info.param.name); });

// Whatever the first four draws, the code has four different digits; a draw that was not
// a repeat when its turn came is kept, and the first draw always is.
TEST(SecretCodeMakeAll, EveryFirstFourDrawsGiveFourDifferentDigits) {
    std::set<std::string> codes;
    for (int first = 0; first < 10000; ++first) {
        const std::array<int, 4> drawn{first / 1000, first / 100 % 10, first / 10 % 10, first % 10};
        ScriptedDraws draws{drawn[0], drawn[1], drawn[2], drawn[3]};
        // Three rounds of 0..9 are enough for any digit to find a free value.
        for (int round = 0; round < 3; ++round)
            draws.append({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

        const SecretCode code = SecretCode::make(draws);
        SCOPED_TRACE("first draws " + std::to_string(first) + " gave " + code.text());

        const std::set<int> distinct(code.digits().begin(), code.digits().end());
        ASSERT_EQ(distinct.size(), 4u);
        for (int digit : code.digits()) {
            ASSERT_GE(digit, 0);
            ASSERT_LE(digit, 9);
        }
        ASSERT_EQ(code[0], drawn[0]);
        // Each later draw is kept unless it repeats a digit fixed before it.
        ASSERT_TRUE(code[1] == drawn[1] || drawn[1] == code[0]);
        ASSERT_TRUE(code[2] == drawn[2] || drawn[2] == code[0] || drawn[2] == code[1]);
        ASSERT_TRUE(code[3] == drawn[3] || drawn[3] == code[0] || drawn[3] == code[1] ||
                    drawn[3] == code[2]);
        codes.insert(code.text());
    }
    // Every code of four different digits, those with a leading zero included.
    EXPECT_EQ(codes.size(), 5040u);
    EXPECT_TRUE(codes.count("0123"));
    EXPECT_TRUE(codes.count("9876"));
}

TEST(SecretCodeText, KeepsTheLeadingZero) {
    EXPECT_EQ(SecretCode({0, 5, 9, 2}).text(), "0592");
    EXPECT_EQ(SecretCode({9, 8, 7, 0}).text(), "9870");
}

} // namespace
} // namespace kadrelo

// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "ListedDraws.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::int32_t> take(ListedDraws& draws, int count) {
    std::vector<std::int32_t> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        taken.push_back(draws.next());
    return taken;
}

TEST(ListedDraws, RepeatsTheListedNumbers) {
    std::string problem;
    auto draws = ListedDraws::parse("1,2,3,4,2147483647", problem);
    ASSERT_TRUE(draws.has_value()) << problem;
    EXPECT_EQ(take(*draws, 7), (std::vector<std::int32_t>{1, 2, 3, 4, 2147483647, 1, 2}));
}

// Four different digits modulo 10 are all a secret needs, however many repeats come between.
TEST(ListedDraws, TakesAnyListThatHoldsFourDigits) {
    for (std::string_view list : {"0,1,2,3", "5,5,5,15,6,7,8", "10,21,32,43", "9,8,7,6,5,4"}) {
        std::string problem;
        EXPECT_TRUE(ListedDraws::parse(list, problem).has_value()) << list << ": " << problem;
    }
}

struct Refusal {
    std::string_view list;
    std::string_view reason; // a part of the reason given
};

TEST(ListedDraws, RefusesMalformedListsAndListsThatCanNeverMakeACode) {
    const std::vector<Refusal> refusals{
        {"", "draw 1 is empty"},
        {",", "draw 1 is empty"},
        {"1,,2", "draw 2 is empty"},
        {"1,2,3,4,", "draw 5 is empty"},
        {"-1", "\"-1\" is not a draw"},
        {"abc", "\"abc\" is not a draw"},
        {"1;2", "\"1;2\" is not a draw"},
        {" 1", "\" 1\" is not a draw"},
        {"2147483648", "\"2147483648\" is not a draw"},
        {"1.5", "\"1.5\" is not a draw"},
        // Well formed, but the redraws of a repeated digit would never end.
        {"5", "only 1 different digit,"},
        {"1,2,3", "only 3 different digits"},
        {"11,21,31,41", "only 1 different digit,"},
        {"1,2,3,13,23,1", "only 3 different digits"},
    };
    for (const Refusal& refusal : refusals) {
        std::string problem;
        EXPECT_FALSE(ListedDraws::parse(refusal.list, problem).has_value()) << refusal.list;
        EXPECT_NE(problem.find(refusal.reason), std::string::npos)
            << '"' << refusal.list << "\" gave: " << problem;
    }
}

} // namespace

#include "ListedDraws.h"

#include <gtest/gtest.h>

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
    auto draws = ListedDraws::parse("1,2,3,4,2147483647");
    ASSERT_TRUE(draws.has_value());
    EXPECT_EQ(take(*draws, 7), (std::vector<std::int32_t>{1, 2, 3, 4, 2147483647, 1, 2}));
}

TEST(ListedDraws, RefusesAnythingButNonNegativeNumbers) {
    for (std::string_view list : {"", ",", "1,,2", "-1", "a", "1;2", " 1", "2147483648", "1.5"})
        EXPECT_FALSE(ListedDraws::parse(list).has_value()) << '"' << list << '"';
}

} // namespace

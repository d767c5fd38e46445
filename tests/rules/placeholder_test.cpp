#include "rules/ResultCode.h"
#include <gtest/gtest.h>
TEST(Placeholder, Scores) { EXPECT_EQ(kadrelo::score(kadrelo::SecretCode({1,2,3,4}), {4,3,2,1}).text(), "0H4B"); }

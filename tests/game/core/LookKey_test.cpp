#include "game/core/LookKey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys differ when what a picture shows differs, also where the same characters are split
// into texts another way or values come in another order.
TEST(LookKeyTest, KeysFollowEveryValueAndWhereTextsEnd) {
    const auto key = [](const std::string& a, const std::string& b, int n) {
        return LookKey().Add(a).Add(b).Add(n).Value();
    };
    EXPECT_EQ(key("CatTabby", "Hat", 2), key("CatTabby", "Hat", 2));
    EXPECT_NE(key("CatTabby", "Hat", 2), key("CatTabby", "Hat", 3));
    EXPECT_NE(key("ab", "c", 0), key("a", "bc", 0));
    EXPECT_NE(key("", "Hat", 0), key("Hat", "", 0));
    EXPECT_NE(LookKey().Add(1).Add(2).Value(), LookKey().Add(2).Add(1).Value());
}

}  // namespace

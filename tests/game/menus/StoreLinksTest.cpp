/*
 * Checks how a store link is put together: the id is percent-encoded, then joined to host and path
 * as the value of the id parameter. Each table row goes through the encoder alone and through the
 * whole link, so the two cannot drift apart unnoticed.
 */
#include "game/menus/StoreLinks.hpp"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    std::string id;
    std::string encoded;
};

class StoreLinkId : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(StoreLinkId, IsPercentEncodedSoItStaysOneQueryValue) {
    EXPECT_EQ(StoreLinks::UrlEncode(GetParam().id), GetParam().encoded);
    EXPECT_EQ(StoreLinks::Build("https://play.google.com", "/store/apps/details", GetParam().id),
              "https://play.google.com/store/apps/details?id=" + GetParam().encoded);
}

// Escaping works per byte: the last row's two bytes give two escapes.
INSTANTIATE_TEST_SUITE_P(Ids, StoreLinkId,
                         ::testing::Values(EncodeCase{"com.tarnvale.game", "com.tarnvale.game"},
                                           EncodeCase{"", ""}, EncodeCase{"A-Z_a~z.0", "A-Z_a~z.0"},
                                           EncodeCase{"a&b=c", "a%26b%3Dc"},
                                           EncodeCase{"x y/z?#", "x%20y%2Fz%3F%23"},
                                           EncodeCase{"100%", "100%25"},
                                           EncodeCase{"\xc3\xa9", "%C3%A9"}));

// Both slashes go, leaving the path's own as the separator.
TEST(StoreLinkHost, LosesItsTrailingSlashes) {
    EXPECT_EQ(StoreLinks::Build("https://store.example//", "/store/apps/developer", ""),
              "https://store.example/store/apps/developer?id=");
}

} // namespace

/*
 * Checks how StoreLinks puts a page address together from a host, a path and an id, first with
 * explicit arguments and then through the helpers that read Settings. The same encoded text is
 * expected from Url::Encode and inside the built link, so the two cannot drift apart.
 */
#include "game/services/StoreLinks.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/Url.hpp"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    std::string id;
    std::string encoded;
};

class StoreLinkId : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(StoreLinkId, IsPercentEncodedSoItStaysOneQueryValue) {
    EXPECT_EQ(Url::Encode(GetParam().id), GetParam().encoded);
    EXPECT_EQ(StoreLinks::Build("https://play.google.com", "/store/apps/details", GetParam().id),
              "https://play.google.com/store/apps/details?id=" + GetParam().encoded);
}

// Letters, digits and - _ . ~ pass through unchanged; other bytes become % and two hex digits.
// Encoding works on bytes, so the two-byte UTF-8 character in the last row gives two groups,
// %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Ids, StoreLinkId,
    ::testing::Values(EncodeCase{"com.tarnvale.game", "com.tarnvale.game"}, EncodeCase{"", ""},
                      EncodeCase{"A-Z_a~z.0", "A-Z_a~z.0"}, EncodeCase{"a&b=c", "a%26b%3Dc"},
                      EncodeCase{"x y/z?#", "x%20y%2Fz%3F%23"}, EncodeCase{"100%", "100%25"},
                      EncodeCase{"Tarnvale+Games", "Tarnvale%2BGames"},
                      EncodeCase{"a\r\nb", "a%0D%0Ab"}, EncodeCase{"\xc3\xa9", "%C3%A9"}));

TEST(StoreLinkHost, LosesItsTrailingSlashes) {
    // Both slashes go, not just one, and an empty id still leaves "?id=" in place.
    EXPECT_EQ(StoreLinks::Build("https://store.example//", "/store/apps/developer", ""),
              "https://store.example/store/apps/developer?id=");
}

// The game's own page, another app's and the developer's: all from the settings, all encoded.
TEST(StoreLinkPages, ComeFromTheStoreHostAndTheIdentifierSettings) {
    Settings& settings = Settings::Current();
    // A full copy, because settings is a reference to the shared object; the last line of the test
    // writes it back for later tests.
    const Settings saved = settings;
    settings.storeHost = "https://store.example/";
    settings.applicationIdentifier = "com.tarnvale.game";
    settings.developerId = "Tarnvale+Games";
    EXPECT_EQ(StoreLinks::AppDetails(),
              "https://store.example/store/apps/details?id=" + Application::identifier());
    EXPECT_EQ(StoreLinks::AppDetails("x&id=evil"),
              "https://store.example/store/apps/details?id=x%26id%3Devil");
    EXPECT_EQ(StoreLinks::DeveloperPage(),
              "https://store.example/store/apps/developer?id=Tarnvale%2BGames");
    settings = saved;
}

} // namespace

/*
 * Runs a table of texts through the three Url predicates, then checks percent-encoding on its own.
 * In the table a text accepted as a host is also accepted as a page, and none passes as both a web
 * address and an email address. The rejected rows carry spaces, line breaks, quotes, user parts or
 * extra mail headers.
 */
#include "engine/platform/Url.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
struct AddressCase {
    std::string text;
    // The host column is the narrower one: a port or a lone trailing slash still passes, while a
    // path or query leaves only page true.
    bool host, page, email;
};
} // namespace

TEST(UrlTest, OnlyPlainAddressesOfEachKindPass) {
    const AddressCase cases[] = {
        {"https://play.google.com", true, true, false},
        {"https://store.example/", true, true, false},
        {"https://store.example:8443", true, true, false},
        {"https://tarnvale.games/privacypolicy.html", false, true, false},
        {"https://x.org/p?a=1&b=%20", false, true, false},
        {"http://store.example", false, false, false},
        {"https://", false, false, false},
        {"https://s.org\nX: y", false, false, false},
        {"https://s.org/a b", false, false, false},
        {"https://s.org/a\"<b>", false, false, false},
        {"https://user@s.org", false, false, false},
        {"https://s.org:0", false, false, false},
        {"https://-s.org", false, false, false},
        {"javascript:alert(1)", false, false, false},
        {"support@tarnvale.games", false, false, true},
        {"first.last+tag@mail.example.org", false, false, true},
        {"a@b.c?cc=evil@x.y", false, false, false},
        {"a@b.c&cc=x@y.z", false, false, false},
        {"a@b.c\nBcc: x@y.z", false, false, false},
        {"a%40b@c.d", false, false, false},
        {"@b.c", false, false, false},
        {"a@localhost", false, false, false},
        {".a@b.c", false, false, false},
        {"a@b..c", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Url::IsHttpsHost(c.text), c.host);
        EXPECT_EQ(Url::IsHttpsPage(c.text), c.page);
        EXPECT_EQ(Url::IsEmailAddress(c.text), c.email);
    }
}

TEST(UrlTest, EncodeKeepsOnlyTheUnreservedAndWhatIsAskedFor) {
    EXPECT_EQ(Url::Encode("a+b@c.d"), "a%2Bb%40c.d");
    EXPECT_EQ(Url::Encode("a+b@c.d", "@+"), "a+b@c.d");
    EXPECT_EQ(Url::Encode("/tmp/a b?c", "/"), "/tmp/a%20b%3Fc");
    // The explicit lengths keep the embedded NUL, where a plain literal would end at it. NUL comes
    // out as %00 even though the second argument asks to keep it.
    EXPECT_EQ(Url::Encode(std::string("a\0b", 3), std::string("\0", 1)), "a%00b");
}

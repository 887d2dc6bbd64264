/*
 * Checks that UtcTime turns Unix seconds into ISO 8601 text and back, and refuses text that is not
 * strictly in that form.
 */
#include "kit/timing/UtcTime.hpp"

#include <gtest/gtest.h>

TEST(UtcTime, FormatsAndParsesBack) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Covers the epoch, a leap day in a century year, and noon plus 3661 s, which is 13:01:01.
    for (const Case& c : {Case{0, "1970-01-01T00:00:00Z"}, Case{951782400, "2000-02-29T00:00:00Z"},
                          Case{1714564800 + 3661, "2024-05-01T13:01:01Z"}}) {
        EXPECT_EQ(UtcTime::Format(c.seconds), c.text);
        EXPECT_EQ(UtcTime::Parse(c.text), c.seconds);
    }
}

TEST(UtcTime, RejectsMalformedText) {
    for (const char* bad : {"", "yesterday", "2024-05-01 13:01:01", "2024-02-30T00:00:00Z",
                            "2024-05-01T24:00:00Z", "2024-05-01T13:01:01Zjunk", "2024-5-1T1:1:1Z"})
        EXPECT_FALSE(UtcTime::Parse(bad).has_value()) << bad;
}

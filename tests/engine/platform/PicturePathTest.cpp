/*
 * Checks that equal picture paths share an id, that empty ones have id 0, and that a text handed
 * out by reference survives thousands of later paths.
 */
#include "engine/platform/PicturePath.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(PicturePath, EqualPathsShareANumberAndOthersDoNot) {
    // b is joined at run time, so the equal ids cannot come from both paths pointing at one
    // literal.
    PicturePath a("WeaponIcons/AK47"), b(std::string("WeaponIcons/") + "AK47"),
        c("WeaponIcons/UZI");
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a.id(), c.id());
    EXPECT_EQ(a.str(), "WeaponIcons/AK47");
    EXPECT_TRUE(a == "WeaponIcons/AK47");
    EXPECT_FALSE(c == a);
}

TEST(PicturePath, NoneIsEmptyAndNumberedNought) {
    PicturePath none, cleared("Menu/Background");
    cleared = "";
    for (const PicturePath& p : {none, cleared, PicturePath("")}) {
        EXPECT_TRUE(p.empty());
        EXPECT_EQ(p.id(), 0u);
        EXPECT_EQ(p.str(), "");
    }
}

TEST(PicturePath, ATextHandedOutStaysWhileManyMorePathsComeIn) {
    const PicturePath first("Effects/Spark");
    // A reference, not a copy: storage that moved its texts while growing would break the check
    // after the loop.
    const std::string& text = first.str();
    std::vector<PicturePath> more;
    for (int i = 0; i < 5000; ++i)
        more.emplace_back("Generated/" + std::to_string(i));
    EXPECT_EQ(text, "Effects/Spark");
    EXPECT_EQ(more[1234].str(), "Generated/1234");
}
} // namespace

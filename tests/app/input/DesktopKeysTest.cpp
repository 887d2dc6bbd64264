// The key places a stored table may name are SDL's, checked without a window.
#include "app/input/DesktopKeys.hpp"

#include <gtest/gtest.h>

TEST(DesktopKeys, OnlyPlacesSdlHasExist) {
    for (const char* place : {"Space", "Left Shift", "W", "F12", "Keypad 5"})
        EXPECT_TRUE(DesktopKeyExists(place)) << place;
    for (const char* place : {"NoSuchKey", "a b", "Spacebar"})
        EXPECT_FALSE(DesktopKeyExists(place)) << place;
}

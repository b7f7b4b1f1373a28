/*
 * Tests the text helpers: ToInt parsing, Split keeping empty fields, 1-based MidString with
 * clipping, and FromInt.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(TextValues, ToIntReadsSpaceSignAndLeadingDigits) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{" -12x", -12}, {"+5", 5}, {"", 0}, {"abc", 0}, {"\t 42 7", 42}, {"-", 0}, {"007", 7}};
    for (const auto& c : cases) EXPECT_EQ(plat::ToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextValues, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    // n separators give n+1 pieces, so a trailing separator adds an empty last piece.
    EXPECT_EQ(plat::Split("a,,b,", ","), (V{"a", "", "b", ""}));
    EXPECT_EQ(plat::Split("", ","), (V{""}));
    EXPECT_EQ(plat::Split(",", ","), (V{"", ""}));
    EXPECT_EQ(plat::Split("map1,map2,", ","), (V{"map1", "map2", ""}));
}

TEST(TextValues, MidStringCountsFromOne) {
    const struct {
        int pos, len;
        const char* result;
    } cases[] = {{1, 3, "Vel"}, {4, -1, "maran"}, {8, 5, "n"}, {9, 1, ""},
                 // Before position 1: only what reaches past it counts.
                 {0, 3, "Ve"}, {-2, 4, "V"}, {-2, 3, ""}, {-5, 2, ""}, {0, -1, "Velmaran"}};
    // A length of -1 means to the end. For example, {-2,4} covers positions -2 to 1, and only
    // position 1 exists, giving "V".
    for (const auto& c : cases)
        EXPECT_EQ(plat::MidString("Velmaran", c.pos, c.len), c.result) << c.pos << ", " << c.len;
    EXPECT_EQ(plat::FromInt(-305), "-305");
}

}  // namespace

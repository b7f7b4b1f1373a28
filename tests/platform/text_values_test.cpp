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
    EXPECT_EQ(plat::Split("a,,b,", ","), (V{"a", "", "b", ""}));
    EXPECT_EQ(plat::Split("", ","), (V{""}));
    EXPECT_EQ(plat::Split(",", ","), (V{"", ""}));
    EXPECT_EQ(plat::Split("map1,map2,", ","), (V{"map1", "map2", ""}));
}

TEST(TextValues, MidStringCountsFromOne) {
    EXPECT_EQ(plat::MidString("Velmaran", 1, 3), "Vel");
    EXPECT_EQ(plat::MidString("Velmaran", 4), "maran");
    EXPECT_EQ(plat::MidString("Velmaran", 8, 5), "n");
    EXPECT_EQ(plat::MidString("Velmaran", 9, 1), "");
    EXPECT_EQ(plat::FromInt(-305), "-305");
}

}  // namespace

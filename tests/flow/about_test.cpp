#include <string>

#include "flow/about_screen.h"
#include "support/flow_screen_fixture.h"

namespace {

class AboutPages : public FlowScreen {};

TEST_F(AboutPages, TwentySevenLinesAPageAndEachClickTurnsIt) {
    struct Case {
        const char* file;
        int clicksToClose;
    };
    const Case cases[] = {
        {"lines27.txt", 1},
        {"lines28.txt", 2},
        {"empty.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        hl::Reset();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        hl::SetLimits(60000, 100);
        for (int i = 1; i <= 3; ++i) hl::Click(400, 300, hl::When::AtTime(1000 * i));
        int pagesShown = 0;
        hl::OnFlip([&](int) {
            ++pagesShown;
            hl::SaveFrame(std::string("/tmp/velmaran-about-") + c.file + "-" + std::to_string(pagesShown) + ".png");
        });

        showReadme(std::string(VELMARAN_TEST_DATA "/readme/") + c.file);

        EXPECT_EQ(pagesShown, c.clicksToClose);
        EXPECT_EQ(plays("incbin::pageTurn.wav"), c.clicksToClose);
        // It closed on the last click it needed, not a later one. (The clock
        // reaches the clicks only because the wait sleeps between polls.)
        EXPECT_GE(hl::Now(), 1000 * c.clicksToClose);
        EXPECT_LT(hl::Now(), 1000 * (c.clicksToClose + 1));
        EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32);
    }
}

TEST_F(AboutPages, TheLastLineOfAFullPageIsDrawnAndTheNextPageStartsClean) {
    // Lines are black text on the light page: find dark pixels in a line's band.
    auto inkInBand = [](int top) {
        int dark = 0;
        for (int y = top; y < top + 17; ++y)
            for (int x = 165; x < 500; ++x) {
                const hl::Rgba p = hl::Pixel(x, y);
                if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
            }
        return dark;
    };
    std::vector<int> lastLineInk, thirdLineInk;
    hl::OnFlip([&](int) {
        lastLineInk.push_back(inkInBand(65 + 26 * 17));
        thirdLineInk.push_back(inkInBand(65 + 2 * 17));
    });
    hl::Click(400, 300, hl::When::AtTime(1000));
    hl::Click(400, 300, hl::When::AtTime(2000));
    showReadme(VELMARAN_TEST_DATA "/readme/lines28.txt");
    ASSERT_EQ(lastLineInk.size(), 2u);
    EXPECT_GT(lastLineInk[0], 20);
    EXPECT_GT(thirdLineInk[0], 20);
    // The second page holds line 28 alone, at the top.
    EXPECT_EQ(thirdLineInk[1], 0);
}

TEST_F(AboutPages, AMissingFileShowsNothing) {
    showReadme("no-such-readme.txt");
    EXPECT_EQ(hl::FrameNumber(), 0);
    EXPECT_EQ(plays("incbin::pageTurn.wav"), 0);
}

}  // namespace

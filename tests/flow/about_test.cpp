#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

TEST_F(AboutPages, TheShippedTextStaysInsideItsPages) {
    // The text is drawn in a proportional font without wrapping: a line that
    // is too wide runs off the page, and columns lined up with spaces come
    // out ragged. A heading keeps at least one line of its text on its page.
    std::vector<std::string> lines;
    std::ifstream in(VELMARAN_SOURCE_DIR "/assets/readme.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    constexpr int kLinesAPage = 27;
    constexpr int kPageX = 150, kLineX = 165;
    // As much room on the right of the page as on the left.
    const int right = kPageX + plat::ImageWidth(g().gameInfo->aboutBackground) - (kLineX - kPageX);
    setFontSize(18);
    auto heading = [](const std::string& line) {
        bool letter = false;
        for (unsigned char c : line) {
            if (std::islower(c)) return false;
            letter |= std::isupper(c) != 0;
        }
        return letter;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
        EXPECT_LE(kLineX + plat::TextWidth(lines[i]), right);
        EXPECT_EQ(lines[i].find("  "), std::string::npos) << "spaces that line up a column";
        if (!heading(lines[i])) continue;
        std::size_t next = i + 1;
        while (next < lines.size() && lines[next].empty()) ++next;
        EXPECT_TRUE(next < lines.size() && next / kLinesAPage == i / kLinesAPage) << "a heading alone at the foot";
    }
    setFontSize(32);

    // Drawn, no ink reaches into that margin, up to the rule drawn around
    // the page (the page's ragged edge lets the cover show beyond it). Every
    // page is kept for a look.
    const int rule = kPageX + plat::ImageWidth(g().gameInfo->aboutBackground) - 9;
    const int pages = (static_cast<int>(lines.size()) + kLinesAPage - 1) / kLinesAPage;
    for (int i = 1; i <= pages; ++i) hl::Click(400, 300, hl::When::AtTime(1000 * i));
    const std::filesystem::path dir = std::filesystem::path(VELMARAN_BINARY_DIR) / "frames";
    std::filesystem::create_directories(dir);
    int shown = 0;
    hl::OnFlip([&](int) {
        ++shown;
        hl::SaveFrame((dir / ("about_page_" + std::to_string(shown) + ".png")).string());
        int ink = 0;
        for (int y = 65; y < 65 + kLinesAPage * 17; ++y)
            for (int x = right; x < rule; ++x) {
                const hl::Rgba p = hl::Pixel(x, y);
                ink += p.r < 60 && p.g < 60 && p.b < 60;
            }
        EXPECT_EQ(ink, 0) << "page " << shown;
    });
    showReadme(VELMARAN_SOURCE_DIR "/assets/readme.txt");
    EXPECT_EQ(shown, pages);
}

}  // namespace

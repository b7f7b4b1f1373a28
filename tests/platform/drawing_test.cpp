#include <gtest/gtest.h>

#include <functional>

#include "platform/headless.h"

namespace hl = plat::headless;

namespace {

std::string fixture(const char* name) { return std::string(VELMARAN_TEST_DATA) + "/platform/" + name; }
const char* kFont = "/usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf";

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        hl::InitHeadless();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        plat::SetBlend(plat::ALPHABLEND);
    }
    // Draws over a grey background so that transparency shows.
    void grey() {
        static auto bg = plat::LoadImage(fixture("rgb_with_black.png"));
        plat::Cls();
    }
};

TEST_F(Drawing, BlackBecomesTransparentOnlyInImagesWithoutAlpha) {
    auto rgb = plat::LoadImage(fixture("rgb_with_black.png"));
    auto rgba = plat::LoadImage(fixture("rgba_with_black.png"));
    ASSERT_TRUE(rgb && rgba);
    EXPECT_EQ(plat::ImageWidth(rgb), 4);
    EXPECT_EQ(plat::ImageHeight(rgb), 2);
    plat::DrawImage(rgb, 10, 10, 0);
    plat::DrawImage(rgba, 20, 10, 0);
    // The frame behind is black, so check through a tint: draw a second copy
    // on white first.
    EXPECT_EQ(hl::Pixel(11, 10), (hl::Rgba{200, 100, 50, 255}));
    EXPECT_EQ(hl::Pixel(20, 10), (hl::Rgba{0, 0, 0, 255}));
    plat::Cls();
    auto white = plat::LoadImage(fixture("two_cells.png"));  // red | blue, opaque
    plat::DrawImage(white, 0, 0, 0);  // red under (0,0)
    plat::DrawImage(rgb, 0, 0, 0);
    EXPECT_EQ(hl::Pixel(0, 0), (hl::Rgba{255, 0, 0, 255})) << "black of an RGB image is a hole";
    plat::DrawImage(white, 16, 0, 0);  // blue under (16,0)
    plat::DrawImage(rgba, 16, 0, 0);
    EXPECT_EQ(hl::Pixel(16, 0), (hl::Rgba{0, 0, 0, 255})) << "black of an RGBA image stays";
}

TEST_F(Drawing, AnimationFramesAreCutRowByRow) {
    auto sheet = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(plat::ImageFrames(sheet), 2);
    EXPECT_EQ(plat::ImageWidth(sheet), 16);
    plat::DrawImage(sheet, 100, 100, 1);
    EXPECT_EQ(hl::Pixel(100, 100), (hl::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(hl::Pixel(116, 100), (hl::Rgba{0, 0, 0, 255}));
}

TEST_F(Drawing, ColourTintsAndAlphaBlends) {
    auto sheet = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    auto base = plat::LoadImage(fixture("rgb_with_black.png"));
    plat::SetColor(255, 128, 0);
    plat::DrawImage(sheet, 0, 0, 0);  // red tinted orange stays red-ish: 255*255, 0*128
    EXPECT_EQ(hl::Pixel(5, 5), (hl::Rgba{255, 0, 0, 255}));
    plat::SetColor(255, 255, 255);
    plat::DrawImage(sheet, 40, 0, 1);  // blue
    plat::SetAlpha(0.5);
    plat::DrawImage(sheet, 40, 0, 0);  // half red over blue
    plat::SetAlpha(1.0);
    const hl::Rgba p = hl::Pixel(45, 5);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 127, 2);
    plat::SetColor(128, 128, 128);
    plat::DrawImage(base, 60, 0, 0);
    const hl::Rgba q = hl::Pixel(61, 0);
    EXPECT_NEAR(q.r, 100, 1);
    EXPECT_NEAR(q.g, 50, 1);
    EXPECT_NEAR(q.b, 25, 1);
}

TEST_F(Drawing, TextIsDrawnFromTheTopLeftInTheCurrentColour) {
    auto font = plat::LoadImageFont(kFont, 18, 4);
    ASSERT_TRUE(font);
    EXPECT_EQ(plat::LoadImageFont(kFont, 18, 4), font) << "a size loads once";
    plat::SetImageFont(font);
    plat::SetColor(0, 255, 0);
    plat::DrawText("HHHH", 100, 200);
    int lit = 0, minY = 600, maxY = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 95; x < 160; ++x) {
            const hl::Rgba p = hl::Pixel(x, y);
            if (p.g > 128) {
                ++lit;
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                EXPECT_EQ(p.r, 0);
            }
        }
    EXPECT_GT(lit, 40);
    EXPECT_GE(minY, 200) << "nothing above the line's top";
    EXPECT_LT(maxY, 200 + 18 + 4);
    const int width = plat::TextWidth("HHHH");
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 60);
    EXPECT_EQ(hl::Pixel(100 + width + 3, 210), (hl::Rgba{0, 0, 0, 255}));
}

// A board of tinted, half-clear cells and a line of text, then a marker at
// `marker`: most of the frame stays as it was when the marker moves. The
// cell `changed` is drawn in another colour.
void drawBoard(int marker, int changed = -1) {
    static auto cells = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    static auto holes = plat::LoadImage(fixture("rgb_with_black.png"));
    plat::Cls();
    for (int i = 0; i < 60; ++i) {
        plat::SetColor(255 - i * 3, i == changed ? 0 : 128 + i, 40 + i * 2);
        plat::SetAlpha(i % 3 == 0 ? 0.5 : 1.0);
        plat::DrawImage(cells, static_cast<float>(10 + (i % 12) * 14), static_cast<float>(10 + (i / 12) * 14), i % 2);
        plat::DrawImage(holes, static_cast<float>(12 + (i % 12) * 14), static_cast<float>(12 + (i / 12) * 14), 0);
    }
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0);
    plat::SetImageFont(plat::LoadImageFont(kFont, 18, 4));
    plat::DrawText("Unchanged", 20, 100);
    plat::SetAlpha(0.5);
    plat::DrawImage(cells, static_cast<float>(20 + marker * 7), 30, 1);
    plat::SetAlpha(1.0);
}

std::vector<hl::Rgba> boardPixels() {
    std::vector<hl::Rgba> pixels;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 200; ++x) pixels.push_back(hl::Pixel(x, y));
    return pixels;
}

TEST_F(Drawing, AFrameLikeTheOneShownIsNotDrawnAgain) {
    auto sheet = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    const auto frame = [&](int x) {
        plat::Cls();
        plat::DrawImage(sheet, static_cast<float>(x), 0, 0);
    };
    const hl::Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    const struct {
        const char* what;
        std::function<void()> draw;
        int framesDrawn;
        hl::Rgba corner;
    } steps[] = {
        {"a frame", [&] { frame(0); }, 1, red},
        {"the same frame: the frame buffer still holds it", [&] { frame(0); }, 1, red},
        {"the image moved", [&] { frame(20); }, 2, black},
        {"back where it was", [&] { frame(0); }, 3, red},
        {"drawn over without a clear", [&] { plat::DrawImage(sheet, 0, 0, 1); }, 4, blue},
        {"the first frame again", [&] { frame(0); }, 5, red},
        {"the same calls in another colour",
         [&] {
             plat::SetColor(0, 255, 0);
             frame(0);
             plat::SetColor(255, 255, 255);
         },
         6, black},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.draw();
        plat::Flip(-1);
        EXPECT_EQ(hl::FramesDrawn(), step.framesDrawn);
        EXPECT_EQ(hl::Pixel(0, 0), step.corner);
    }
    EXPECT_EQ(hl::FrameNumber(), static_cast<int>(std::size(steps)));
}

// A frame that changes only at its end is drawn from the kept picture of its
// beginning; it must look exactly as the frame drawn whole.
TEST_F(Drawing, AFrameDrawnFromItsKeptBeginningLooksAsIfDrawnWhole) {
    // The marker moves, and a cell changes now and then: the frames share
    // their beginning up to the marker, or only up to the changed cell.
    const struct {
        int marker, changed;
    } frames[] = {{0, -1}, {1, -1}, {2, -1}, {2, 30}, {1, 30}, {0, 30}, {0, -1}, {1, -1}, {1, 50}, {2, 50}};
    std::vector<std::vector<hl::Rgba>> shown;
    for (const auto& f : frames) {
        drawBoard(f.marker, f.changed);
        plat::Flip(-1);
        shown.push_back(boardPixels());
    }
    EXPECT_EQ(hl::FramesDrawn(), static_cast<int>(std::size(frames)));
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));  // nothing kept: drawn whole
        plat::SetBlend(plat::ALPHABLEND);
        drawBoard(frames[i].marker, frames[i].changed);
        plat::Flip(-1);
        EXPECT_TRUE(boardPixels() == shown[i]) << "frame " << i;
    }
    EXPECT_FALSE(shown[0] == shown[1]);
    EXPECT_FALSE(shown[2] == shown[3]);
}

TEST_F(Drawing, BadFilesGiveNothing) {
    for (const char* name : {"truncated.png", "corrupt.jpg", "absent.png"})
        EXPECT_FALSE(plat::LoadImage(fixture(name))) << name;
    EXPECT_FALSE(plat::LoadImage("incbin::not-registered.png"));
    EXPECT_FALSE(plat::LoadImageFont(fixture("lines.txt"), 18, 4));
    EXPECT_FALSE(plat::LoadImageFont("incbin::nothing.TTF", 18, 4));
    for (const char* name : {"corrupt.wav", "corrupt.ogg", "absent.ogg", "lines.txt"})
        EXPECT_FALSE(plat::LoadSound(fixture(name), 0)) << name;
    auto jpeg = plat::LoadImage(fixture("solid.jpg"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(plat::ImageWidth(jpeg), 8);
}

TEST_F(Drawing, SoundsAreLoggedPerChannel) {
    auto tone = plat::LoadSound(fixture("tone.wav"), 0);
    ASSERT_TRUE(tone);
    EXPECT_EQ(plat::SoundLength(tone), 100);
    auto music = plat::AllocChannel();
    auto menu = plat::AllocChannel();
    plat::PlaySound(tone, menu);
    EXPECT_TRUE(plat::ChannelPlaying(menu));
    plat::Delay(50);
    plat::PlaySound(tone);
    plat::SetChannelPaused(menu, 1);
    EXPECT_FALSE(plat::ChannelPlaying(menu));
    plat::PlaySound(tone, music);
    plat::Delay(100);
    EXPECT_FALSE(plat::ChannelPlaying(music)) << "a sound plays once";
    const auto& log = hl::SoundLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].channel, 1);
    EXPECT_EQ(log[0].time, 0);
    EXPECT_EQ(log[1].channel, -1);
    EXPECT_EQ(log[1].time, 50);
    EXPECT_EQ(log[2].action, hl::SoundEvent::Pause);
    EXPECT_EQ(log[3].channel, 0);
}

}  // namespace

namespace {

// Frames nobody reads: nothing reaches the frame buffer, while the clock,
// the frame count and the hook go on as before.
TEST_F(Drawing, WithDrawingOffFramesPassWithoutTouchingTheBuffer) {
    auto image = plat::LoadImage(fixture("two_cells.png"));
    ASSERT_TRUE(image);
    plat::DrawImage(image, 0, 0, 0);
    const hl::Rgba drawn = hl::Pixel(0, 0);
    int hooked = 0;
    hl::OnFlip([&](int) { ++hooked; });

    hl::SetDrawing(false);
    const auto start = hl::Now();
    plat::Cls();
    plat::DrawImage(image, 100, 100, 0);
    plat::SetImageFont(plat::LoadImageFont(kFont, 32));
    plat::DrawText("unread", 200, 200);
    plat::Flip(-1);
    plat::Flip(-1);
    EXPECT_EQ(hl::Pixel(0, 0), drawn) << "Cls cleared nothing";
    EXPECT_EQ(hl::Pixel(100, 100), (hl::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(hooked, 2);
    EXPECT_EQ(hl::FrameNumber(), 2);
    EXPECT_GE(hl::Now() - start, 16);

    hl::Reset();
    ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
    plat::DrawImage(image, 0, 0, 0);
    EXPECT_EQ(hl::Pixel(0, 0), drawn) << "Reset turns drawing back on";
}

// Screens drawing their own titles are recognised by them in tests, drawn or
// not.
TEST_F(Drawing, TheTextsOfTheFlippedFrameAreKnownWhenAsked) {
    plat::SetImageFont(plat::LoadImageFont(kFont, 32));
    plat::DrawText("unasked", 10, 10);
    plat::Flip(-1);
    EXPECT_FALSE(hl::FrameShowsText("unasked"));

    hl::RecordTexts(true);
    hl::SetDrawing(false);
    plat::SetColor(1, 2, 3);
    plat::DrawText("Title", 10, 20);
    EXPECT_FALSE(hl::FrameShowsText("Title")) << "not before the flip";
    plat::Flip(-1);
    EXPECT_TRUE(hl::FrameShowsText("Title"));
    ASSERT_EQ(1u, hl::DrawnTexts().size());
    const hl::DrawnText& drawn = hl::DrawnTexts().front();
    EXPECT_EQ(10, drawn.x);
    EXPECT_EQ(20, drawn.y);
    EXPECT_EQ(1, drawn.r);
    EXPECT_EQ(2, drawn.g);
    EXPECT_EQ(3, drawn.b);
    EXPECT_FALSE(hl::FrameShowsText("Tit"));
    plat::Flip(-1);
    EXPECT_FALSE(hl::FrameShowsText("Title")) << "only the last frame counts";

    plat::DrawText("Title", 10, 10);
    hl::Reset();
    ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
    plat::Flip(-1);
    EXPECT_FALSE(hl::FrameShowsText("Title")) << "Reset forgets and stops recording";
}

}  // namespace

namespace {

// Where the window system keeps no copy of a hidden window, a screen that
// drew its frame and then waits (for a click, for a delay, for an event)
// must still get its picture back the moment the window shows again.
TEST_F(Drawing, AWindowShownAgainGetsItsPictureBackAtOnceWhateverTheScreenWaitsFor) {
    auto sheet = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    const hl::Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    const struct {
        const char* what;
        std::function<void()> wait;  // returns at 1000 ms or later
    } waits[] = {
        {"polling for a click", [] { while (plat::MousePressCount(1) == 0) plat::Delay(5); }},
        {"one long delay", [] { plat::Delay(1000); }},
        {"events", [] {
             auto timer = plat::CreateTimer(2);
             while (plat::Milliseconds() < 1000) plat::WaitForEvent();
             plat::StopTimer(timer);
         }},
    };
    for (const auto& way : waits) {
        SCOPED_TRACE(way.what);
        hl::Reset();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        plat::Cls();
        plat::DrawImage(sheet, 0, 0, 0);
        plat::Flip(-1);
        EXPECT_EQ(hl::WindowPixel(0, 0), red);
        // The next frame is begun but not shown: the window gets the one it
        // had, not a half-made one.
        plat::Cls();
        hl::HideWindow(hl::When::AtTime(100));
        hl::ShowWindow(hl::When::AtTime(300));
        hl::Click(5, 5, hl::When::AtTime(1000));
        way.wait();
        EXPECT_EQ(hl::PictureShownAgainAt(), std::vector<std::int64_t>{300});
        EXPECT_EQ(hl::FrameNumber(), 1);
        EXPECT_EQ(hl::WindowPixel(0, 0), red);
        plat::Flip(-1);
        EXPECT_EQ(hl::WindowPixel(0, 0), black) << "the frame begun is shown at its flip";
    }
}

// Hidden with nothing shown yet, or shown while a new frame waits for its
// flip: the flip brings the picture, and the window is not given an old one.
TEST_F(Drawing, AWindowShownAgainBeforeItsFirstFrameWaitsForIt) {
    hl::HideWindow(hl::When::AtTime(10));
    hl::ShowWindow(hl::When::AtTime(20));
    plat::Delay(50);
    EXPECT_TRUE(hl::PictureShownAgainAt().empty());
    auto sheet = plat::LoadAnimImage(fixture("two_cells.png"), 16, 16, 0, 2);
    plat::Cls();
    plat::DrawImage(sheet, 0, 0, 0);
    plat::Flip(-1);
    EXPECT_EQ(hl::WindowPixel(0, 0), (hl::Rgba{255, 0, 0, 255}));
}

}  // namespace

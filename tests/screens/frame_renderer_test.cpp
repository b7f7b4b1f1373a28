// The frame renderer: only 1 switches a part on, the highlight's checkerboard
// and how long it stays, the hand drawn last, the state a frame leaves, the
// timed message box and the message of a cancelled phase.
#include <string>

#include "model/font_size.h"
#include "model/tile_pictures.h"
#include "platform/headless.h"
#include "screens/cancelled_phase.h"
#include "screens/frame_renderer.h"
#include "support/board_builder.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"

namespace hl = plat::headless;

namespace {

// Draws frames over a board whose rows 2 to 5 hold territory in columns 2 to 5, with water at
// column 0. There is one red player and filled message texts, so every optional part has something
// to show.
class FrameRenderer : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // These limits make a draw that never returns end the test with hl::Stuck instead of
        // hanging.
        hl::SetLimits(600000, 1000);
        buildBoard({"", "", "00AAAA", "00AAAA", "00AAAA", "00AAAA"});
        auto player = Tplayer::Create();
        player->colour = "red";
        player->determineColours();
        player->sequencePic = plat::LoadImage("incbin::redPlayer.png");
        // Iron on the player and in the text gives the panel's iron display a value to draw.
        player->iron = 3;
        g().players[0] = player;
        g().gameInfo->players = 1;
        TGameText& t = *g().gameText;
        t.txt1 = "Select a Territory";
        t.txt2 = "Weapon";
        t.infoBoxTxt = "Red attacks Blue";
        // The length matches the text: "Red attacks Blue" has 16 characters.
        t.infoBoxTxtLength = 16;
        t.ironAmount = 4;
    }
    // The highlight has two 16x16 frames, and the tests compare against frames 0 and 1.
    static plat::ImagePtr highlightPicture() { return plat::LoadAnimImage("incbin::highlight.png", 16, 16, 0, 2); }
};

TEST_F(FrameRenderer, OnlyOneSwitchesAPartOn) {
    // Argument positions of the flags: showText, highlight, infoBox,
    // showPanel, production, development.
    const int flagPositions[] = {1, 2, 9, 10, 12, 13};
    // The array is spread in argument order, so a[i] is argument i+1.
    auto draw = [](const int a[14]) {
        drawScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13]);
        return captureFrame();
    };
    // Indices 6 to 8 carry the colour 255,255,255, and every flag is off.
    const int off[14] = {0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0};
    const FrameRegion plain = draw(off);
    for (int position : flagPositions) {
        int a[14];
        std::copy(std::begin(off), std::end(off), a);
        a[position] = 2;
        // A flag at 2 must draw exactly like off, so only the value 1 counts as on.
        EXPECT_TRUE(draw(a) == plain) << "flag " << position + 1 << " at 2";
        a[position] = 1;
        const FrameRegion on = draw(a);
        EXPECT_FALSE(on == plain) << "flag " << position + 1 << " at 1";
        // The highlight changes tile pictures for good; give them back.
        setTerritoryTiles("0", "incbin::land.png");
    }
    const int before = hl::FrameNumber();
    int a[14];
    std::copy(std::begin(off), std::end(off), a);
    a[0] = 2;
    draw(a);
    EXPECT_EQ(hl::FrameNumber(), before);
    a[0] = 1;
    draw(a);
    // The first argument decides whether the frame is flipped: at 2 the frame count stays, at 1 it
    // rises by one.
    EXPECT_EQ(hl::FrameNumber(), before + 1);
}

TEST_F(FrameRenderer, HighlightIsACheckerboardThatStaysUntilRepainted) {
    g().gameInfo->frame = 1;
    drawScreen(1, 0, 1, 0, 0, 0, 255, 255, 255, 0, 0, -1, 0, 0);
    const auto highlight = highlightPicture();
    int changed = 0, land = 0;
    for (int row = 2; row < 6; ++row)
        for (int column = 2; column < 6; ++column) {
            const Ttiles& tile = *g().tileGrid[column][row];
            // A tile is highlighted when the parity of its index matches the parity of its row.
            // That splits the 16 territory tiles 8 and 8.
            const bool even = tile.index % 2 == row % 2;
            EXPECT_EQ(tile.picture == highlight, even) << column << "," << row;
            changed += tile.picture == highlight;
            land += tile.picture != highlight;
        }
    EXPECT_EQ(changed, 8);
    EXPECT_EQ(land, 8);
    EXPECT_NE(g().tileGrid[0][2]->picture, highlight) << "water is never highlighted";

    // An interior tile of the checkerboard showed blink frame 1 ...
    int column = 3, row = 3;
    // Parity decides whether column 3 or column 4 of row 3 got the highlight. Either one is an
    // interior tile.
    if (g().tileGrid[column][row]->picture != highlight) column = 4;
    // Tiles are 16 pixels, so tile (3,3) starts at pixel (48,48).
    const int px = column * 16, py = row * 16;
    const FrameRegion blinking = captureRegion(px, py, 16, 16);
    plat::Cls();
    plat::DrawImage(highlight, static_cast<float>(px), static_cast<float>(py), 1);
    EXPECT_TRUE(blinking == captureRegion(px, py, 16, 16));

    // ... and keeps frame 0 of the highlight in later frames without it.
    drawScreen(1, 0, 0, -1, 0, 0, 255, 255, 255, 0, 0, -1, 0, 0);
    const FrameRegion later = captureRegion(px, py, 16, 16);
    plat::Cls();
    plat::DrawImage(highlight, static_cast<float>(px), static_cast<float>(py), 0);
    EXPECT_TRUE(later == captureRegion(px, py, 16, 16));

    // Only resetting the territory's tiles replaces the highlight picture.
    setTerritoryTiles("0", "incbin::redLand.png");
    drawScreen(1, 0, 0, -1, 0, 0, 255, 255, 255, 0, 0, -1, 0, 0);
    const FrameRegion repainted = captureRegion(px, py, 16, 16);
    plat::Cls();
    plat::DrawImage(plat::LoadImage("incbin::redLand.png"), static_cast<float>(px), static_cast<float>(py), 0);
    EXPECT_TRUE(repainted == captureRegion(px, py, 16, 16));
}

TEST_F(FrameRenderer, HandIsDrawnLast) {
    // Over the message box, the last part before the hand; and over a
    // highlighted tile.
    g().gameInfo->frame = 0;
    // (340,230) lies over the message box. (56,56) lies in tile (3,3), a checkerboard tile.
    const int places[][2] = {{340, 230}, {56, 56}};
    for (const auto& place : places) {
        hl::MovePointer(place[0], place[1]);
        plat::Poll();
        TGameText& t = *g().gameText;
        t.showMouseHand = 0;
        drawScreen(0, 1, 1, 0, 0, 0, 255, 255, 255, 1, 1, 0, 0, 0);
        // The reference frame is drawn with the hand off, with drawCursor called afterwards. It
        // must equal the renderer's own hand.
        t.drawCursor(plat::MouseX(), plat::MouseY());
        const FrameRegion byHand = captureFrame();
        t.showMouseHand = 1;
        drawScreen(0, 1, 1, 0, 0, 0, 255, 255, 255, 1, 1, 0, 0, 0);
        EXPECT_TRUE(captureFrame() == byHand);
    }
}

TEST_F(FrameRenderer, FrameLeavesWhiteOpaqueAndThirtyTwo) {
    struct Case {
        int showText, production, development, infoBox;
    };
    const Case cases[] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        plat::SetColor(255, 255, 255);
        // Whatever parts are drawn, and with a non-white text colour passed in, the frame must end
        // with white, full alpha and size 32 for both fonts.
        drawScreen(0, c.showText, 0, -1, 5, 0, 10, 200, 30, c.infoBox, 1, 0, c.production, c.development);
        int r = 0, gr = 0, b = 0;
        plat::GetColor(r, gr, b);
        EXPECT_EQ(r + gr + b, 3 * 255);
        EXPECT_EQ(plat::GetAlpha(), 1.0);
        EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32);
        EXPECT_EQ(plat::FontSize(g().gameFont), 32);
    }
}

TEST_F(FrameRenderer, BoardIsDrawnInTheColourThePreviousFrameLeft) {
    // A screen that forgot to set white gets a tinted board: the renderer
    // draws the layers in whatever colour is current.
    drawScreen(0, 0, 0, -1, 0, 0, 255, 255, 255, 0, 0, -1, 0, 0);
    const FrameRegion white = captureRegion(32, 32, 64, 64);
    plat::SetColor(40, 40, 40);
    drawScreen(0, 0, 0, -1, 0, 0, 255, 255, 255, 0, 0, -1, 0, 0);
    // The layers use the current colour, so a dark colour left behind changes the board.
    EXPECT_FALSE(captureRegion(32, 32, 64, 64) == white);
    plat::SetColor(255, 255, 255);
}

TEST_F(FrameRenderer, InfoBoxWaitsOnTheClockAndKeepsItsTextUnlessCleared) {
    const std::int64_t start = hl::Now();
    showInfoBox("Year 3", "Development", 6, 11, 1500, 1, 0, 0, 255, 255, 255);
    // The box waits at least its 1500 ms on the virtual clock, and no more than a frame or so
    // beyond.
    EXPECT_GE(hl::Now() - start, 1500);
    EXPECT_LT(hl::Now() - start, 1600);
    TGameText& t = *g().gameText;
    EXPECT_EQ(t.infoBoxTxt, "Year 3");
    EXPECT_EQ(t.infoBoxTxt2, "Development");
    EXPECT_EQ(t.infoBoxTxtLength, 6);
    EXPECT_EQ(t.infoBoxTxt2Length, 11);
    // The next frame with the box shows the same message again.
    const FrameRegion box = captureRegion(150, 213, 410, 85);
    // Redrawing with the box flag on shows the stored text, so the same pixels appear.
    drawScreen(1, 1, 0, -1, 0, 0, 255, 255, 255, 1, 1, -1, 0, 0);
    EXPECT_TRUE(captureRegion(150, 213, 410, 85) == box);

    showInfoBox("Gone", "", 4, 0, 100, 1, 1, 0, 255, 255, 255);
    // With the seventh argument at 1, the texts and their lengths are emptied after the box is
    // shown.
    EXPECT_EQ(t.infoBoxTxt, "");
    EXPECT_EQ(t.infoBoxTxt2, "");
    EXPECT_EQ(t.infoBoxTxtLength, 0);
    EXPECT_EQ(t.infoBoxTxt2Length, 0);
}

TEST_F(FrameRenderer, CancelledPhaseShowsTheEventWithItsLengthAndBeeps) {
    const struct {
        YearPhase phase;
        const char* suffix;
    } phases[] = {{YearPhase::Production, " prevents Production!"},
                  {YearPhase::Trading, " prevents Trading!"},
                  {YearPhase::Shipment, " prevents Shipment!"}};
    for (const auto& p : phases) {
        std::string shown;
        int length = -1;
        // The text is cleared before showPhaseCancelled returns, so the hook records it while it
        // is on screen.
        hl::OnFlip([&](int) {
            shown = g().gameText->infoBoxTxt;
            length = g().gameText->infoBoxTxtLength;
        });
        hl::ClearSoundLog();
        const std::int64_t start = hl::Now();
        const int position = showPhaseCancelled(p.phase);
        // The hook captures loop locals by reference, so it must be removed before they go out of
        // scope.
        hl::OnFlip(nullptr);
        ASSERT_GE(position, 0);
        ASSERT_LE(position, 9);
        // The shown text is one of the ten reasons plus the phase's suffix, and its length field
        // matches its size.
        EXPECT_EQ(shown, g().stupidReasons[static_cast<std::size_t>(position)]->reason + p.suffix);
        EXPECT_EQ(length, static_cast<int>(shown.size()));
        EXPECT_GE(hl::Now() - start, 2500);
        EXPECT_EQ(g().gameText->infoBoxTxt, "") << "cleared afterwards";
        ASSERT_EQ(hl::SoundLog().size(), 1u);
        EXPECT_NE(hl::SoundLog()[0].sound.find("noBeep"), std::string::npos);
        // Exactly one sound is played per phase: a "noBeep" sound on channel -1.
        EXPECT_EQ(hl::SoundLog()[0].channel, -1) << "on a fresh channel";
    }
}

}  // namespace

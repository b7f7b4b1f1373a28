// The text layer: where the message lines, the labels and the panel counts
// land, what clearTxt keeps, and the colour the outline routine leaves.
#include <string>

#include "model/font_size.h"
#include "model/text_layer.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"

namespace {

class TextLayer : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
    }
    // Gives each test the fixture's game text object.
    TGameText& text() { return *g().gameText; }
};

struct LinePlace {
    // A member pointer lets one table cover each text line.
    std::string TGameText::*field;
    int txtLength;
    int expectedX;  // with the panel origin (0, 500) and shift (7, -3)
    int expectedY;
};

TEST_F(TextLayer, EveryLineAndLabelStandsAtItsPlace) {
    // The shift (7, −3) given to drawTxt is added to each place. With txtLength 13, Yes and No
    // move right by 13 × 14 = 182.
    const LinePlace places[] = {
        {&TGameText::txt1, 0, 10 + 7, 500 - 3},          {&TGameText::txt2, 0, 100 + 7, 540 - 3},
        {&TGameText::txt3, 0, 220 + 7, 540 - 3},         {&TGameText::txt4, 0, 300 + 7, 540 - 3},
        {&TGameText::txt5, 0, 400 + 7, 540 - 3},         {&TGameText::txt6, 0, 330 + 7, 555 - 3},
        {&TGameText::txtYes, 0, 30 + 7, 500 - 3},        {&TGameText::txtNo, 0, 90 + 7, 500 - 3},
        {&TGameText::txtYes, 13, 30 + 182 + 7, 500 - 3}, {&TGameText::txtNo, 13, 90 + 182 + 7, 500 - 3},
    };
    for (const LinePlace& place : places) {
        // Cleared each time so that only the line under test holds text.
        text().clearTxt();
        text().*place.field = "Wg";
        text().txtLength = place.txtLength;
        plat::Cls();
        text().drawTxt(7, -3);
        const FrameRegion drawn = captureRegion(0, 480, 640, 120);
        plat::Cls();
        plat::DrawText("Wg", static_cast<float>(place.expectedX), static_cast<float>(place.expectedY));
        const FrameRegion expected = captureRegion(0, 480, 640, 120);
        // The reference must light some pixels, or two empty captures would match.
        EXPECT_GT(expected.lit(), 0);
        EXPECT_TRUE(drawn == expected) << "line expected at " << place.expectedX << "," << place.expectedY;
    }
}

struct CountPlace {
    bool development;
    int TGameText::*count;
    int value;
    int expectedX;
    int expectedY;
};

TEST_F(TextLayer, PanelCountsOfTenOrMoreStartFurtherLeft) {
    // Counts of 10 start further left than 9: 10 pixels for iron in production, 15 for trees and
    // horses, and 5 for iron and gold in development.
    const CountPlace places[] = {
        {false, &TGameText::ironAmount, 10, 75, 520},   {false, &TGameText::ironAmount, 9, 85, 520},
        {false, &TGameText::treeAmount, 12, 270, 520},  {false, &TGameText::treeAmount, 3, 285, 520},
        {false, &TGameText::horseAmount, 10, 468, 520}, {false, &TGameText::horseAmount, 9, 483, 520},
        {true, &TGameText::ironAmount, 10, 253, 510},   {true, &TGameText::ironAmount, 9, 258, 510},
        {true, &TGameText::goldAmount, 10, 358, 510},   {true, &TGameText::goldAmount, 9, 363, 510},
    };
    for (const CountPlace& place : places) {
        TGameText& t = text();
        // All counts are zeroed so that only the one under test takes the given value.
        t.ironAmount = t.coalAmount = t.treeAmount = t.goldAmount = t.horseAmount = 0;
        t.*place.count = place.value;
        // Only the count takes the shift; the background stays put.
        plat::Cls();
        if (place.development)
            t.drawDevelopment(0, 2);
        else
            t.drawProduction(0, 2);
        // The capture starts 2 pixels left of the count and spans 24 × 30.
        const FrameRegion drawn = captureRegion(place.expectedX - 2, place.expectedY, 24, 30);
        plat::Cls();
        plat::DrawImage(t.outline, 0, 480, 0);
        // The shift (0, 2) shows only in the count's y; the outline image stays at 0, 480.
        plat::DrawText(plat::FromInt(place.value), static_cast<float>(place.expectedX),
                       static_cast<float>(place.expectedY + 2));
        if (place.development) {  // each icon covers its count's right end
            plat::DrawImage(t.ironSmall, 269, 514, 0);
            plat::DrawImage(t.goldSmall, 374, 515, 0);
        }
        const FrameRegion expected = captureRegion(place.expectedX - 2, place.expectedY, 24, 30);
        EXPECT_TRUE(drawn == expected) << place.value << " expected at x " << place.expectedX;
    }
}

TEST_F(TextLayer, ClearTxtKeepsTheMessageBoxAndTheCounts) {
    TGameText& t = text();
    t.txt1 = "Select this Territory?";
    t.txt6 = "Cancel";
    t.txtYes = "Yes";
    t.txtNo = "No";
    t.txtLength = 19;
    t.infoBoxTxt = "Red attacks";
    t.infoBoxTxtLength = 11;
    t.infoBoxTxt2 = "Victory!";
    t.ironAmount = 4;
    t.horseAmount = 2;
    // clearTxt empties the message lines, Yes, No and txtLength, but keeps the info box texts and
    // the panel counts.
    t.clearTxt();
    EXPECT_EQ(t.txt1, "");
    EXPECT_EQ(t.txt6, "");
    EXPECT_EQ(t.txtYes, "");
    EXPECT_EQ(t.txtNo, "");
    EXPECT_EQ(t.txtLength, 0);
    EXPECT_EQ(t.infoBoxTxt, "Red attacks");
    EXPECT_EQ(t.infoBoxTxtLength, 11);
    EXPECT_EQ(t.infoBoxTxt2, "Victory!");
    EXPECT_EQ(t.ironAmount, 4);
    EXPECT_EQ(t.horseAmount, 2);
}

TEST_F(TextLayer, OutlineLeavesTheCallersColourAndFramesTheText) {
    // A grey ground shows the black outline around the white text.
    auto ground = plat::LoadImage("incbin::outline.png");
    plat::DrawImage(ground, 0, 480, 0);
    // The routine's last three arguments remain the current colour afterwards.
    drawTextOutline("I", 100, 500, 12, 34, 56);
    int r = 0, gr = 0, b = 0;
    plat::GetColor(r, gr, b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(gr, 34);
    EXPECT_EQ(b, 56);

    // The outline alone is the text drawn in black at the four offsets.
    plat::SetColor(255, 255, 255);
    plat::Cls();
    plat::DrawImage(ground, 0, 480, 0);
    // Its own drawing with white matches just the four black copies one pixel off, so it draws no
    // text in the given colour.
    drawTextOutline("I", 100, 500, 255, 255, 255);
    const FrameRegion outline = captureRegion(90, 490, 40, 50);
    plat::Cls();
    plat::SetColor(255, 255, 255);
    plat::DrawImage(ground, 0, 480, 0);
    plat::SetColor(0, 0, 0);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) plat::DrawText("I", 100.0f + dx, 500.0f + dy);
    EXPECT_TRUE(outline == captureRegion(90, 490, 40, 50));
}

TEST_F(TextLayer, MessageBoxCentresItsTextsByTheirLengths) {
    TGameText& t = text();
    t.infoBoxTxt = "Mass Hysteria prevents Trading!";
    t.infoBoxTxtLength = 31;
    t.infoBoxTxt2 = "Next";
    t.infoBoxTxt2Length = 4;
    // The font size is set before drawing, and the reference is drawn at the same size.
    setFontSize(18);
    t.drawInfoBox(350, 250);
    const FrameRegion drawn = captureRegion(140, 200, 420, 100);
    int r = 0, gr = 0, b = 0;
    plat::GetColor(r, gr, b);
    // The sum of 765 is only reached by 255, 255, 255.
    EXPECT_EQ(r + gr + b, 3 * 255) << "the box leaves the colour white";

    plat::Cls();
    plat::DrawImage(t.infoBox, 150, 213, 0);
    // Centred at 3.5 pixels per counted character: 350 − 3.5 × 31 = 241.5. The second text gives
    // 350 − 3.5 × 4 = 336.
    const float tx = 350.0f - 3.5f * 31.0f;  // 241.5
    plat::SetColor(0, 0, 0);
    // The reference matches the outline with four black copies one pixel off, then the white text
    // on top.
    plat::DrawText(t.infoBoxTxt, tx - 1, 238);
    plat::DrawText(t.infoBoxTxt, tx + 1, 238);
    plat::DrawText(t.infoBoxTxt, tx, 239);
    plat::DrawText(t.infoBoxTxt, tx, 237);
    plat::SetColor(255, 255, 255);
    plat::DrawText(t.infoBoxTxt, tx, 238);
    plat::DrawText(t.infoBoxTxt2, 350.0f - 14.0f, 257);
    EXPECT_TRUE(drawn == captureRegion(140, 200, 420, 100));
}

}  // namespace

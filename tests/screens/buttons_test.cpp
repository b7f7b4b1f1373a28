// A screen's buttons from one table: which one a point hits, the labels in
// the message lines, and the labels a screen draws on its own panel with
// the panel itself.
#include "screens/buttons.h"

#include "model/font_size.h"
#include "model/text_outline.h"
#include "screens/own_panel.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

class ButtonsTest : public ScreenFixture {
protected:
    // Two message-line buttons and one drawn on the panel, as a menu has them.
    Buttons menu() {
        return {{.label = "Weapon", .box = panelBox(100, 40, 180, 60), .line = Line::Txt2},
                {.label = "City", .box = panelBox(220, 40, 265, 60), .line = Line::Txt3, .active = false},
                {.label = "End", .box = panelBox(400, 40, 565, 60), .x = 400, .y = 540}};
    }
};

TEST_F(ButtonsTest, APointHitsTheFirstActiveButtonWhoseBoxHoldsIt) {
    Buttons buttons = menu();
    struct Case {
        int x, y, button;
    };
    const Case cases[] = {
        {100, 540, 0}, {180, 560, 0}, {181, 550, kNoButton}, {99, 550, kNoButton}, {150, 539, kNoButton},
        {150, 561, kNoButton},
        {230, 550, kNoButton},  // City is inactive
        {565, 560, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(buttons.at(c.x, c.y), c.button) << c.x << "," << c.y;
    EXPECT_FALSE(buttons.over(230, 550));
    buttons[1].active = true;
    EXPECT_EQ(buttons.at(230, 550), 1);
    // Overlapping boxes: the table's order decides.
    buttons.add({.label = "Under", .box = panelBox(90, 30, 200, 70)});
    EXPECT_EQ(buttons.at(150, 550), 0);
    EXPECT_EQ(buttons.at(95, 535), 3);
}

TEST_F(ButtonsTest, MessageLineLabelsFollowWhetherTheButtonIsActive) {
    TGameText& text = *g().gameText;
    text.txt3 = "left over";
    text.txt1 = "a prompt";
    menu().writeLines();
    EXPECT_EQ(text.txt2, "Weapon");
    EXPECT_EQ(text.txt3, "");
    EXPECT_EQ(text.txt1, "a prompt") << "lines without a button stay";
    EXPECT_EQ(text.txt5, "") << "a panel button writes no line";
}

TEST_F(ButtonsTest, PanelLabelsAreOutlinedInTheirColour) {
    Buttons buttons = menu();
    buttons[2].colour = Rgb{200, 0, 0};
    plat::Cls();
    buttons.drawLabels(kWhite);
    const FrameRegion drawn = captureRegion(390, 530, 200, 50);
    plat::Cls();
    drawOutlinedText("End", 400, 540, Rgb{200, 0, 0});
    EXPECT_TRUE(captureRegion(390, 530, 200, 50) == drawn);
    EXPECT_GT(drawn.lit(), 0);
    // The message-line buttons are left to the frame renderer.
    EXPECT_EQ(captureRegion(90, 530, 200, 40).lit(), 0);
}

}  // namespace

namespace {

// A screen's own panel: the background tinted, the title and the labels
// outlined at the panel's size; white and 32 pixels afterwards.
TEST_F(ButtonsTest, OwnPanelDrawsBackgroundTitleAndLabels) {
    const Rgb red{200, 30, 30};
    const Buttons buttons = {{.label = "End Shipment", .box = panelBox(460, 50, 580, 75), .x = 460, .y = 550},
                             {.label = "Hidden", .box = panelBox(60, 50, 200, 75), .x = 62, .y = 550, .active = false}};
    plat::Cls();
    drawOwnPanel({.title = "Shipment", .x = 282, .y = 485, .tint = red, .colour = red}, buttons);
    const FrameRegion drawn = captureRegion(0, 480, 640, 120);
    int r = 0, gr = 0, b = 0;
    plat::GetColor(r, gr, b);
    EXPECT_EQ(r + gr + b, 3 * 255);
    EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32);

    plat::Cls();
    setFontSize(22);
    plat::SetColor(red.r, red.g, red.b);
    plat::DrawImage(g().gameText->outline, 0, 480, 0);
    drawOutlinedText("Shipment", 282, 485, red);
    drawOutlinedText("End Shipment", 460, 550, red);
    setFontSize(32);
    EXPECT_TRUE(captureRegion(0, 480, 640, 120) == drawn);
}

// Pictures beneath the labels: drawn untinted after the title, and the labels
// stay on top of them.
TEST_F(ButtonsTest, OwnPanelDrawsPicturesBeneathTheLabels) {
    const Rgb red{200, 30, 30};
    const Buttons buttons = {{.label = "Attack", .box = panelBox(60, 25, 195, 50), .x = 90, .y = 525, .colour = kWhite}};
    const auto banner = plat::LoadImage("incbin::greenAttack.png", -1);
    plat::Cls();
    drawOwnPanel({.title = "Ally #1",
                  .x = 282,
                  .y = 483,
                  .tint = red,
                  .colour = red,
                  .beneath = [&] { plat::DrawImage(banner, 60, 526, 0); }},
                 buttons);
    const FrameRegion drawn = captureRegion(0, 480, 640, 120);

    plat::Cls();
    setFontSize(22);
    plat::SetColor(red.r, red.g, red.b);
    plat::DrawImage(g().gameText->outline, 0, 480, 0);
    drawOutlinedText("Ally #1", 282, 483, red);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(banner, 60, 526, 0);
    drawOutlinedText("Attack", 90, 525, kWhite);
    setFontSize(32);
    plat::SetColor(255, 255, 255);
    EXPECT_TRUE(captureRegion(0, 480, 640, 120) == drawn);
}

}  // namespace

#include "screens/frame_renderer.h"

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/map_layers.h"
#include "model/text_outline.h"
#include "model/tile_pictures.h"
#include "screens/status_panel.h"

namespace {

// Four black copies one pixel apart, then the panel itself in colour: the
// background and icons come out tinted, the counts outlined.
template <class Draw>
void outlinedPanel(Draw draw, int r, int g, int b) {
    plat::SetColor(0, 0, 0);
    draw(-1, 0);
    draw(1, 0);
    draw(0, 1);
    draw(0, -1);
    plat::SetColor(r, g, b);
    draw(0, 0);
}

void panelTitle(const std::string& title, int x, int y, int r, int g, int b) {
    drawTextOutline(title, x, y, r, g, b);
    plat::DrawText(title, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

int drawScreen(int flip, int showText, int highlight, int highlightIndex, int textX, int textY, int r, int g, int b,
               int infoBox, int showPanel, int panelPlayer, int production, int development) {
    GameState& state = game();
    TGameText& text = *state.gameText;

    plat::Cls();
    plat::Delay(1);
    plat::Poll();

    drawMapLayers();
    plat::DrawImage(text.hud, 0.0f, 0.0f, 0);

    if (showPanel == 1) {
        drawPlayerOrder();
        drawPlayerHighlight(panelPlayer);
        drawStatusPanel(panelPlayer);
    }

    if (showText == 1) {
        if (development == 1) setFontSize(22);
        plat::SetColor(0, 0, 0);
        if (textX != 0 || textY != 0) {
            text.drawTxt(textX - 1, textY);
            text.drawTxt(textX + 1, textY);
            text.drawTxt(textX, textY - 1);
            text.drawTxt(textX, textY + 1);
        } else {
            text.drawTxt(0, 0);
            text.drawTxt(-1, 0);
            text.drawTxt(1, 0);
            text.drawTxt(0, -1);
            text.drawTxt(0, 1);
        }
        plat::SetColor(r, g, b);
        text.drawTxt(textX, textY);
        plat::SetColor(255, 255, 255);
    }

    if (production == 1) {
        outlinedPanel([&](int a, int c) { text.drawProduction(a, c); }, r, g, b);
        setFontSize(18);
        static const std::string kProduction = "Production";
        panelTitle(kProduction, 282, 485, r, g, b);
        setFontSize(32);
        plat::SetColor(255, 255, 255);
    }

    if (development == 1) {
        setFontSize(18);
        outlinedPanel([&](int a, int c) { text.drawDevelopment(a, c); }, r, g, b);
        static const std::string kDevelopment = "Development";
        panelTitle(kDevelopment, 276, 485, r, g, b);
        setFontSize(32);
        plat::SetColor(255, 255, 255);
    }

    if (infoBox == 1) {
        plat::SetAlpha(0.95);
        setFontSize(18);
        text.drawInfoBox(state.halfXSize - 50, state.halfYSize - 50);
        plat::SetAlpha(1.0);
        setFontSize(32);
    }

    if (highlight == 1) highlightTerritory(highlightIndex);

    if (text.showMouseHand == 1) text.drawCursor(plat::MouseX(), plat::MouseY());

    if (flip == 1) plat::Flip(-1);
    return 0;
}

int showInfoBox(const std::string& message, const std::string& message2, int length, int length2, int delayMs,
                int flip, int clearAfter, int production, int r, int g, int b) {
    TGameText& text = *game().gameText;
    text.infoBoxTxt = message;
    text.infoBoxTxt2 = message2;
    text.infoBoxTxtLength = length;
    text.infoBoxTxt2Length = length2;
    drawScreen(flip, 1, 0, -1, 0, 0, r, g, b, 1, 1, -1, production, 0);
    plat::Delay(delayMs);
    if (clearAfter == 1) {
        text.infoBoxTxt.clear();
        text.infoBoxTxt2.clear();
        text.infoBoxTxtLength = 0;
        text.infoBoxTxt2Length = 0;
    }
    return 0;
}

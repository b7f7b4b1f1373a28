/*
 * Paints a whole game frame in a fixed layer order: clear, map, HUD, turn order and status panel,
 * message lines, bottom panels, message box, blinking highlight, pointer, flip. Frame::draw and
 * the numeric drawScreen both go through the same paint routine, and showInfoBox turns its numbers
 * into MessageOptions for showMessage. Later layers cover earlier ones, so the highlight and
 * pointer stay above the message box. Colour and font size are shared drawing state, so the steps
 * that change them put white and 32 pixels back.
 */
#include "screens/frame_renderer.h"

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/map_layers.h"
#include "model/text_outline.h"
#include "model/tile_pictures.h"
#include "screens/frame.h"
#include "screens/message_box.h"
#include "screens/status_panel.h"

namespace {

// Four black copies one pixel apart, then the panel itself in colour: the
// background and icons come out tinted, the counts outlined.
template <class Draw>
void outlinedPanel(Draw draw, Rgb colour) {
    // draw takes an x and y offset. The black copies must come first so that the coloured copy
    // lands over them.
    plat::SetColor(0, 0, 0);
    draw(-1, 0);
    draw(1, 0);
    draw(0, 1);
    draw(0, -1);
    plat::SetColor(colour.r, colour.g, colour.b);
    draw(0, 0);
}

void drawMessageLines(TGameText& text, int textX, int textY, Rgb colour) {
    plat::SetColor(0, 0, 0);
    // With an offset, four shifted black copies are drawn. Without one, an extra black copy at the
    // text's own place is drawn too, before the coloured copy.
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
    plat::SetColor(colour.r, colour.g, colour.b);
    text.drawTxt(textX, textY);
    // Back to white, so later drawing is not tinted by the player's colour.
    plat::SetColor(255, 255, 255);
}

// Both bottom panels may be asked for at once through drawScreen.
void paint(const Frame& frame, bool production, bool development) {
    GameState& state = game();
    TGameText& text = *state.gameText;

    // Poll takes in pending input before anything is drawn, so the pointer drawn at the end uses
    // the current mouse position.
    plat::Cls();
    plat::Delay(1);
    plat::Poll();

    drawMapLayers();
    plat::DrawImage(text.hud, 0.0f, 0.0f, 0);

    if (frame.statusPanel) {
        drawPlayerOrder();
        drawPlayerHighlight(frame.panelPlayer);
        drawStatusPanel(frame.panelPlayer);
    }

    if (frame.messageLines) {
        // Development frames use 22-pixel message lines; the development block below sets 32
        // again.
        if (development) setFontSize(22);
        drawMessageLines(text, frame.textX, frame.textY, frame.colour);
    }

    if (production) {
        outlinedPanel([&](int a, int c) { text.drawProduction(a, c); }, frame.colour);
        setFontSize(18);
        static const std::string kProduction = "Production";
        // The panel titles sit at fixed screen positions and are not shifted by textX or textY.
        drawOutlinedText(kProduction, 282, 485, frame.colour);
        setFontSize(32);
        plat::SetColor(255, 255, 255);
    }

    if (development) {
        setFontSize(18);
        outlinedPanel([&](int a, int c) { text.drawDevelopment(a, c); }, frame.colour);
        static const std::string kDevelopment = "Development";
        drawOutlinedText(kDevelopment, 276, 485, frame.colour);
        setFontSize(32);
        plat::SetColor(255, 255, 255);
    }

    // The box is placed 50 pixels up and left of the screen's centre.
    if (frame.messageBox) drawMessageBox(state.halfXSize - 50, state.halfYSize - 50);

    if (frame.highlight != kNoTerritory) highlightTerritory(frame.highlight);

    // The hand pointer comes last, so it covers the panels and the message box.
    if (text.showMouseHand == 1) text.drawCursor(plat::MouseX(), plat::MouseY());

    // With flip off nothing is presented; the caller draws more and flips itself.
    if (frame.flip) plat::Flip(-1);
}

}  // namespace

void Frame::draw() const {
    // Through a Frame only one bottom panel can be shown, since bottomPanel holds one value;
    // drawScreen can ask for both.
    paint(*this, bottomPanel == BottomPanel::Production, bottomPanel == BottomPanel::Development);
}

Rgb colourOf(const Tplayer& player) { return {player.colourRed, player.colourGreen, player.colourBlue}; }

// Everything else keeps its default: flip on, message lines on, status panel on, no highlight, no
// message box.
Frame playerFrame(const Tplayer& player) {
    Frame frame;
    frame.colour = colourOf(player);
    frame.panelPlayer = player.index;
    return frame;
}

// Only copies the counts; the panels show them the next time a frame is painted.
void showStockInPanel(const Tplayer& player) {
    TGameText& text = *game().gameText;
    text.coalAmount = player.coal;
    text.ironAmount = player.iron;
    text.goldAmount = player.gold;
    text.horseAmount = player.horses;
    text.treeAmount = player.trees;
}

// Each flag counts only when it is exactly 1, and highlightIndex is ignored unless highlight is 1.
// The result is always 0.
int drawScreen(int flip, int showText, int highlight, int highlightIndex, int textX, int textY, int r, int g, int b,
               int infoBox, int showPanel, int panelPlayer, int production, int development) {
    Frame frame;
    frame.flip = flip == 1;
    frame.messageLines = showText == 1;
    frame.textX = textX;
    frame.textY = textY;
    frame.colour = {r, g, b};
    frame.highlight = highlight == 1 ? highlightIndex : kNoTerritory;
    frame.messageBox = infoBox == 1;
    frame.statusPanel = showPanel == 1;
    frame.panelPlayer = panelPlayer;
    paint(frame, production == 1, development == 1);
    return 0;
}

// flip and production are true only at 1; clearAfter 1 leaves keep off, and any other value sets
// it.
int showInfoBox(const std::string& message, const std::string& message2, int length, int length2, int delayMs,
                int flip, int clearAfter, int production, int r, int g, int b) {
    MessageOptions options;
    options.length = length;
    options.text2 = message2;
    options.length2 = length2;
    options.colour = {r, g, b};
    options.productionPanel = production == 1;
    options.flip = flip == 1;
    options.keep = clearAfter != 1;
    showMessage(message, delayMs, options);
    return 0;
}

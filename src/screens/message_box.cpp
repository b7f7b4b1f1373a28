/*
 * Keeps the message box's two texts and their centring lengths in the shared game text and draws
 * the box. showMessage fills the box, draws a whole frame with it, waits, and empties it unless
 * told to keep it.
 */
#include "screens/message_box.h"

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "screens/frame.h"

namespace {
// kTextLength asks for the character count, so "Saving" gives 6; any other value, 0 included, is
// used as given.
int lengthOf(const std::string& text, int length) {
    return length == kTextLength ? static_cast<int>(text.size()) : length;
}
}  // namespace

void setMessageBox(const std::string& text, const std::string& text2, int length, int length2) {
    TGameText& gameText = *game().gameText;
    gameText.infoBoxTxt = text;
    gameText.infoBoxTxt2 = text2;
    gameText.infoBoxTxtLength = lengthOf(text, length);
    gameText.infoBoxTxt2Length = lengthOf(text2, length2);
}

void clearMessageBox() { setMessageBox("", "", 0, 0); }

void drawMessageBox(int cx, int cy) {
    plat::SetAlpha(0.95);
    setFontSize(18);
    game().gameText->drawInfoBox(cx, cy);
    // Back to opaque and 32 pixels, the state every frame expects.
    plat::SetAlpha(1.0);
    setFontSize(32);
}

void showNotice(const std::string& text, const std::string& text2) {
    GameState& g = game();
    setMessageBox(text, text2);
    drawMessageBox(g.halfXSize, g.halfYSize);
    plat::Flip(-1);
}

void showMessage(const std::string& text, int delayMs, const MessageOptions& options) {
    setMessageBox(text, options.text2, options.length, options.length2);
    Frame frame;
    frame.flip = options.flip;
    frame.colour = options.colour;
    frame.messageBox = true;
    // Only the Production panel can be asked for here; otherwise the frame gets no bottom panel.
    frame.bottomPanel = options.productionPanel ? BottomPanel::Production : BottomPanel::None;
    frame.draw();
    plat::Delay(delayMs);
    if (!options.keep) clearMessageBox();
    // A message reads no input: what was clicked or typed while it stood was
    // meant for nothing, and the screen after it must not answer it.
    dropStaleGameInput();
}

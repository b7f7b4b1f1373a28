/*
 * Draws a screen's own bottom panel over a frame and runs one input pass of that screen. The frame
 * is drawn unflipped, the panel and labels go over it, and then the input is read once: a pass
 * without a press flips the frame itself, and a press leaves the flip to the caller.
 */
#include "screens/own_panel.h"

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/text_outline.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"
#include "screens/save_quit_controls.h"
#include "screens/screen_input.h"

void drawOwnPanel(const OwnPanel& panel, const Buttons& buttons) {
    setFontSize(panel.fontSize);
    plat::SetColor(panel.tint.r, panel.tint.g, panel.tint.b);
    plat::DrawImage(game().gameText->outline, 0.0f, 480.0f, 0);
    drawOutlinedText(panel.title, panel.x, panel.y, panel.colour);
    if (panel.beneath) {
        plat::SetColor(255, 255, 255);
        panel.beneath();
    }
    buttons.drawLabels(panel.colour);
    plat::SetColor(255, 255, 255);
    setFontSize(32);
}

int ownPanelPass(const Frame& frame, const OwnPanel& panel, const Buttons& buttons, bool saveAndQuit) {
    // A copy, so the caller's frame keeps its flip setting and the panel can go over it before any
    // flip.
    Frame unflipped = frame;
    unflipped.flip = false;
    unflipped.draw();
    drawOwnPanel(panel, buttons);
    const ScreenInput in = readScreenInput();
    // Screens with Save and Quit also act on Q or S held without a click.
    if (!(saveAndQuit ? in.acts() : in.pressed)) {
        drawHandIf(buttons.over(in.x, in.y) || (saveAndQuit && pointerOnSaveOrQuit(in.x, in.y)));
        plat::Flip(-1);
        return kNoPress;
    }
    handOff();
    return buttons.at(in.x, in.y);
}

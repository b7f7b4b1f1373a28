#include "screens/own_panel.h"

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/text_outline.h"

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

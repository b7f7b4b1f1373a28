#include "model/font_size.h"

#include <string>

#include "model/game_state.h"

int setFontSize(int size) {
    // Built once: the lookup by name runs several times a frame.
    static const std::string kDisplayFont = "incbin::plakard_.TTF";
    GameState& g = game();
    plat::FontPtr font = plat::LoadImageFont(kDisplayFont, size, 4);
    if (font != g.gameFont) g.gameFont = std::move(font);
    plat::SetImageFont(g.gameFont);
    return 0;
}

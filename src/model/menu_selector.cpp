/*
 * Loads the main menu's cover picture, its four two-frame buttons, the stamp picture and the stamp
 * sound, and draws them around a centre point. The buttons share one left edge and sit 50 pixels
 * apart. up and down move the cursor in 50-pixel steps within limits set by the same centre. The
 * four frame fields pick each button's plain or highlighted frame, and the start button begins
 * highlighted.
 */
#include "model/menu_selector.h"

namespace {
// Each button sheet holds the plain and the highlighted frame side by side.
plat::ImagePtr loadButton(const char* url) { return plat::LoadAnimImage(url, 224, 40, 0, 2, -1); }
}  // namespace

menuSelector::menuSelector()
    : background(plat::LoadImage("incbin::vlxCover.png", -1)),
      startGame(loadButton("incbin::startGameText.png")),
      loadGame(loadButton("incbin::loadGameText.png")),
      about(loadButton("incbin::aboutText.png")),
      quit(loadButton("incbin::quitText.png")),
      remake(plat::LoadImage("incbin::remake.png", -1)),
      stampSound(plat::LoadSound("incbin::thunk.wav", 0)) {}

int menuSelector::down(int centreY) {
    // Moves only while the cursor is at most 25 below the centre: with centre 125 the cursor goes
    // from 125 to 175 and then stops.
    if (cursorY <= centreY + 25) cursorY += 50;
    return 0;
}

int menuSelector::up(int centreY) {
    // Mirrors down: with centre 125 the cursor goes from 125 to 75 and then stops.
    if (cursorY >= centreY - 25) cursorY -= 50;
    return 0;
}

// Both arguments are ignored; the cover is always drawn at the origin.
int menuSelector::drawBackground(int, int) {
    plat::DrawImage(background, 0, 0, 0);
    return 0;
}

int menuSelector::drawRemake() {
    plat::DrawImage(remake, 545, 65, 0);
    return 0;
}

int menuSelector::drawMenu(int centreX, int centreY) {
    // The buttons run from 75 above the centre to 75 below it, each at 100 left of centreX.
    const float left = static_cast<float>(centreX - 100);
    plat::DrawImage(startGame, left, static_cast<float>(centreY - 75), startGameFrame);
    plat::DrawImage(loadGame, left, static_cast<float>(centreY - 25), loadGameFrame);
    plat::DrawImage(about, left, static_cast<float>(centreY + 25), aboutFrame);
    plat::DrawImage(quit, left, static_cast<float>(centreY + 75), quitFrame);
    return 0;
}

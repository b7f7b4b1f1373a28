#include "flow/menu_selector.h"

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

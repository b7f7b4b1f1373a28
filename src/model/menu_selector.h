#pragma once
// The main menu: the cover picture, the four two-frame buttons, the stamp and
// its sound, and which button is selected.

#include <memory>

#include "platform/platform.h"

class menuSelector {
public:
    menuSelector();

    int cursorX = 300;
    int cursorY = 125;
    int x = 300;
    int y = 125;
    plat::ImagePtr background;
    plat::ImagePtr startGame;
    plat::ImagePtr loadGame;
    plat::ImagePtr about;
    plat::ImagePtr quit;
    plat::ImagePtr remake;
    int startGameFrame = 1;
    int loadGameFrame = 0;
    int aboutFrame = 0;
    int quitFrame = 0;
    plat::SoundPtr stampSound;

    int down(int y);
    int up(int y);
    int drawBackground(int x, int y);
    int drawRemake();
    int drawMenu(int x, int y);

    static std::shared_ptr<menuSelector> Create() { return std::make_shared<menuSelector>(); }
};

#include "flow/about_screen.h"

#include "model/font_size.h"
#include "model/game_state.h"

namespace {

constexpr int kLineX = 165;
constexpr int kFirstLineY = 65;
constexpr int kLineSpacing = 17;
// A line still fits while its top is at most this far down: 27 lines a page.
constexpr int kLastLineY = 509;

void drawPageBackground() {
    GameState& g = game();
    plat::Cls();
    g.menu->drawBackground(g.halfXSize, g.halfYSize);
    g.menu->drawRemake();
    plat::DrawImage(g.gameInfo->aboutBackground, 150, 50, 0);
}

// Waits for a left click without keeping a core busy.
void waitForClick() {
    while (plat::MousePressCount(1) == 0) plat::Delay(5);
    plat::PlaySound(game().sounds->pageTurn);
}

}  // namespace

int showReadme(const std::string& path) {
    if (plat::FileType(path) != plat::FILETYPE_FILE) return 0;
    plat::StreamPtr file = plat::OpenFileStream(path, 1, 0);
    if (!file) return 0;
    setFontSize(18);

    int y = kFirstLineY;
    if (file->Eof()) drawPageBackground();  // an empty text still shows its page
    while (!file->Eof()) {
        if (y > kLastLineY) {
            plat::Flip(-1);
            waitForClick();
            y = kFirstLineY;
            continue;
        }
        if (y == kFirstLineY) drawPageBackground();
        const std::string line = file->ReadLine();
        plat::SetColor(0, 0, 0);
        plat::DrawText(line, kLineX, static_cast<float>(y));
        plat::SetColor(255, 255, 255);
        y += kLineSpacing;
    }
    // The last page is shown whether or not it is full.
    plat::Flip(-1);
    waitForClick();
    file->Close();
    setFontSize(32);
    return 0;
}

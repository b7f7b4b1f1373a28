#include "flow/game_setup_screen.h"

#include <string>

#include "model/game_state.h"
#include "model/text_outline.h"
#include "platform/platform.h"

namespace {

// A clickable entry: left <= x < right, top <= y < bottom.
struct Box {
    int left, right, top, bottom;
    bool holds(int px, int py) const { return left <= px && px < right && top <= py && py < bottom; }
};

// What the screen keeps besides the settings themselves.
struct SetupRows {
    // x of the chosen entry of each row, where its highlight goes.
    int playersX = 400;
    int difficultyX = 400;
    int resourcesX = 600;
    int citiesX = 550;
    // The difficulty only matters against the computer.
    bool difficultyShown = true;
};

constexpr int kTitleY = 50;
constexpr int kPlayersY = 175;
constexpr int kDifficultyY = 325;
constexpr int kResourcesY = 400;
constexpr int kCitiesY = 475;
constexpr int kExitY = 550;
constexpr int kLabelX = 200;

constexpr Box kExitBox{260, 545, 550, 580};

Box playersBox(int k) { return {398 + 50 * k, 420 + 50 * k, 175, 205}; }          // k = 0..3
Box citiesBox(int k) { return {398 + 50 * k, 420 + 50 * k, 475, 505}; }           // k = 0..5
constexpr Box kDifficultyBoxes[3] = {{398, 465, 325, 360}, {498, 560, 325, 360}, {598, 665, 325, 360}};
constexpr Box kResourceBoxes[3] = {{398, 455, 400, 440}, {498, 560, 400, 440}, {598, 660, 400, 440}};

void outlined(const std::string& text, int x, int y) {
    drawTextOutline(text, x, y, 255, 255, 255);
    plat::DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

void highlight(const plat::ImagePtr& image, int x, int y) {
    plat::SetAlpha(0.5);
    plat::DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
    plat::SetAlpha(1.0);
}

void drawRows(const SetupRows& c, const plat::ImagePtr& numberHighlight, const plat::ImagePtr& lvlHighlight,
              int halfXSize) {
    outlined("Game Setup", halfXSize - 75, kTitleY);

    outlined("Players", kLabelX, kPlayersY);
    for (int k = 0; k < 4; ++k) outlined(plat::FromInt(k + 1), 400 + 50 * k, kPlayersY);
    highlight(numberHighlight, c.playersX - 8, kPlayersY);

    if (c.difficultyShown) {
        outlined("Difficulty", kLabelX, kDifficultyY);
        outlined("Easy", 400, kDifficultyY);
        outlined("Med", 500, kDifficultyY);
        outlined("Hard", 600, kDifficultyY);
        highlight(lvlHighlight, c.difficultyX - 4, kDifficultyY);
    }

    outlined("Resources", kLabelX, kResourcesY);
    outlined("Low", 400, kResourcesY);
    outlined("Med", 500, kResourcesY);
    outlined("High", 600, kResourcesY);
    highlight(lvlHighlight, c.resourcesX - 7, kResourcesY);

    outlined("Cities To Win", kLabelX, kCitiesY);
    for (int k = 0; k < 6; ++k) outlined(plat::FromInt(k + 3), 400 + 50 * k, kCitiesY);
    highlight(numberHighlight, c.citiesX - 5, kCitiesY);

    outlined("Exit To Map Selection", halfXSize - 140, kExitY);
}

enum class Click { None, Changed, Exit };

// The first box that holds the pointer wins, in the order the rows are laid
// out, with the exit first.
Click applyClick(TgameInfo& info, SetupRows& c, int px, int py) {
    if (kExitBox.holds(px, py)) return Click::Exit;
    for (int k = 0; k < 4; ++k) {
        if (playersBox(k).holds(px, py)) {
            info.players = k + 1;
            info.compPlayers = k == 0 ? 1 : 0;
            c.difficultyShown = k == 0;
            c.playersX = 400 + 50 * k;
            return Click::Changed;
        }
    }
    if (c.difficultyShown) {
        for (int k = 0; k < 3; ++k) {
            if (kDifficultyBoxes[k].holds(px, py)) {
                info.difficulty = k + 1;
                c.difficultyX = 400 + 100 * k;
                return Click::Changed;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (kResourceBoxes[k].holds(px, py)) {
            info.resourceAbundance = k + 1;
            c.resourcesX = 400 + 100 * k;
            return Click::Changed;
        }
    }
    for (int k = 0; k < 6; ++k) {
        if (citiesBox(k).holds(px, py)) {
            info.cities = k + 3;
            c.citiesX = 400 + 50 * k;
            return Click::Changed;
        }
    }
    return Click::None;
}

bool overActiveBox(const SetupRows& c, int px, int py) {
    if (kExitBox.holds(px, py)) return true;
    for (int k = 0; k < 4; ++k)
        if (playersBox(k).holds(px, py)) return true;
    if (c.difficultyShown)
        for (const Box& b : kDifficultyBoxes)
            if (b.holds(px, py)) return true;
    for (const Box& b : kResourceBoxes)
        if (b.holds(px, py)) return true;
    for (int k = 0; k < 6; ++k)
        if (citiesBox(k).holds(px, py)) return true;
    return false;
}

}  // namespace

int gameSetup() {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    // Every new game starts from the same choices, whatever the last one used.
    info.players = 1;
    info.compPlayers = 1;
    info.difficulty = 1;
    info.resourceAbundance = 3;
    info.cities = 6;
    SetupRows c;
    const plat::ImagePtr numberHighlight = plat::LoadImage("incbin::numberHighlight.png", -1);
    const plat::ImagePtr lvlHighlight = plat::LoadImage("incbin::lvlHighlight.png", -1);

    bool leaving = false;
    while (!leaving) {
        plat::Cls();
        plat::DrawImage(info.gameSelect, 0.0f, 0.0f, 0);
        drawRows(c, numberHighlight, lvlHighlight, g.halfXSize);

        if (plat::MousePressCount(1) > 0) {
            plat::SetMouseVisible(1);
            const Click click = applyClick(info, c, plat::MouseX(), plat::MouseY());
            if (click != Click::None) plat::PlaySound(g.sounds->productionBeep);
            leaving = click == Click::Exit;
        } else if (overActiveBox(c, plat::MouseX(), plat::MouseY())) {
            g.gameText->drawCursor(plat::MouseX(), plat::MouseY());
            plat::SetMouseVisible(0);
        } else {
            plat::SetMouseVisible(1);
        }
        plat::Flip(-1);
    }
    return 0;
}

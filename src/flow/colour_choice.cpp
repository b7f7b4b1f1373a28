#include "flow/colour_choice.h"

#include <string>

#include "model/game_state.h"
#include "screens/frame.h"

namespace {

struct ColourSquare {
    const char* name;
    plat::ImagePtr TgameInfo::*picture;
};

// In the order the squares stand from left to right; orange is the
// computer's and never offered.
constexpr ColourSquare kSquares[] = {
    {"green", &TgameInfo::greenPic}, {"brown", &TgameInfo::brownPic}, {"blue", &TgameInfo::bluePic},
    {"yellow", &TgameInfo::yellowPic}, {"red", &TgameInfo::redPic},
};
constexpr int kSquareCount = 5;
constexpr int kSquareSize = 30;
constexpr int kSquareSpacing = 50;
constexpr int kPromptOffsetFromCentre = 265;

int squareX(int k) { return game().halfXSize - 200 + kSquareSpacing * k; }
int squareY() { return game().gameText->y + 50; }

// The click box includes its right and bottom edges.
bool inSquare(int k, int mx, int my) {
    const int x = squareX(k);
    const int y = squareY();
    return mx >= x && mx <= x + kSquareSize && my >= y && my <= y + kSquareSize;
}

// The first free square under the pointer, or -1.
int freeSquareAt(const bool (&taken)[kSquareCount], int mx, int my) {
    for (int k = 0; k < kSquareCount; ++k)
        if (!taken[k] && inSquare(k, mx, my)) return k;
    return -1;
}

void chooseColour(Tplayer& player, bool (&taken)[kSquareCount], int humansDone) {
    GameState& g = game();
    TGameText& text = *g.gameText;
    text.txt1 = "Player " + std::to_string(player.index + 1) + " Pick Your Colour:";
    plat::MoveMouse(210 + kSquareSpacing * humansDone, 560);

    int picked = -1;
    while (picked < 0) {
        Frame{.flip = false, .textX = g.halfXSize - kPromptOffsetFromCentre, .statusPanel = false}.draw();
        for (int k = 0; k < kSquareCount; ++k)
            if (!taken[k])
                plat::DrawImage(g.gameInfo.get()->*kSquares[k].picture, static_cast<float>(squareX(k)),
                                static_cast<float>(squareY()), 0);

        const bool pressed = plat::MousePressCount(1) > 0;
        const int mx = plat::MouseX();
        const int my = plat::MouseY();
        const int square = freeSquareAt(taken, mx, my);
        if (pressed) {
            plat::SetMouseVisible(1);
            text.showMouseHand = 0;
            if (square >= 0) {
                picked = square;
                player.colour = kSquares[square].name;
                player.colourPic = plat::LoadImage(std::string("incbin::") + kSquares[square].name + "Land.png", -1);
                player.sequencePic = g.gameInfo.get()->*kSquares[square].picture;
                taken[square] = true;
            }
        } else if (square >= 0) {
            text.showMouseHand = 1;
            text.drawCursor(mx, my);
            plat::SetMouseVisible(0);
        } else {
            plat::SetMouseVisible(1);
            text.showMouseHand = 0;
        }
        plat::Flip(-1);
    }
    player.determineColours();
}

}  // namespace

int pickColours() {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;

    if (info.players == 1) {
        Tplayer::Create();  // the computer, index 0, reached through the player list
        g.players[0].reset();
        auto human = Tplayer::Create();
        human->humanPlayer = 1;
        g.players[1] = human;
        info.compPlayers = 1;
        info.players = 2;
    } else {
        for (int i = 0; i < info.players && i < kMaxPlayers; ++i) {
            auto human = Tplayer::Create();
            human->humanPlayer = 1;
            g.players[static_cast<std::size_t>(i)] = human;
        }
    }

    bool taken[kSquareCount] = {};
    int humansDone = 0;
    for (const auto& player : g.playerList.Walk()) {
        if (player->humanPlayer != 1) {
            player->compPlayer();
            continue;
        }
        chooseColour(*player, taken, humansDone);
        ++humansDone;
    }
    g.gameText->clearTxt();
    return 0;
}

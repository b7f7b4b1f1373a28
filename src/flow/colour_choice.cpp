/*
 * Lets each human player choose a colour square in turn, then fixes their colours. pickColours
 * creates the players, then walks the player list in order: non-humans become the computer, and
 * each human runs chooseColour's draw-and-poll loop. That loop redraws the frame and the free
 * squares each pass until a press lands on a free square. One `taken` array is shared across every
 * human's turn, so each square can be chosen once per game.
 */
#include "flow/colour_choice.h"

#include <iterator>
#include <string>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"

namespace {

// One table drives both the drawing and the assignment: a name plus a pointer to the TgameInfo
// member holding that square's picture.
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
// Keeps the table in step with the count the header publishes.
static_assert(std::size(kSquares) == kColourSquareCount);
constexpr int kSquareSize = 30;
constexpr int kSquareSpacing = 50;
constexpr int kPromptOffsetFromCentre = 265;

// The first free square under the pointer, or -1.
int freeSquareAt(const bool (&taken)[kColourSquareCount], int mx, int my) {
    // Taken squares are skipped, so a click on one returns -1 and chooses nothing.
    for (int k = 0; k < kColourSquareCount; ++k)
        if (!taken[k] && colourSquareBox(k).contains(mx, my)) return k;
    return -1;
}

void chooseColour(Tplayer& player, bool (&taken)[kColourSquareCount], int humansDone) {
    GameState& g = game();
    TGameText& text = *g.gameText;
    text.txt1 = colourPrompt(player);
    // Each human starts further right: the second (humansDone 1) starts at x = 260.
    plat::MoveMouse(210 + kSquareSpacing * humansDone, 560);

    int picked = -1;
    while (picked < 0) {
        Frame{.flip = false, .textX = g.halfXSize - kPromptOffsetFromCentre, .statusPanel = false}.draw();
        for (int k = 0; k < kColourSquareCount; ++k)
            if (!taken[k]) {
                const Box square = colourSquareBox(k);
                plat::DrawImage(g.gameInfo.get()->*kSquares[k].picture, static_cast<float>(square.left),
                                static_cast<float>(square.top), 0);
            }

        // A press that misses every free square only hides the hand and loops again.
        const bool pressed = plat::MousePressCount(1) > 0;
        const int mx = plat::MouseX();
        const int my = plat::MouseY();
        const int square = freeSquareAt(taken, mx, my);
        if (pressed) {
            handOff();
            if (square >= 0) {
                picked = square;
                player.colour = kSquares[square].name;
                player.colourPic = plat::LoadImage(landImage(kSquares[square].name), -1);
                player.sequencePic = g.gameInfo.get()->*kSquares[square].picture;
                taken[square] = true;
            }
        } else {
            // The frame was drawn before the squares: the hand goes on top.
            showHandIf(square >= 0);
            if (square >= 0) text.drawCursor(mx, my);
        }
        plat::Flip(-1);
    }
    player.determineColours();
}

}  // namespace

std::string colourPrompt(const Tplayer& player) {
    return "Player " + std::to_string(player.index + 1) + " Pick Your Colour:";
}

// With halfXSize 400, square 2 spans x 300 to 330, starting 50 below the text line.
Box colourSquareBox(int k) {
    const int x = game().halfXSize - 200 + kSquareSpacing * k;
    const int y = game().gameText->y + 50;
    return {x, y, x + kSquareSize, y + kSquareSize};
}

const char* colourSquareName(int k) { return kSquares[k].name; }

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
        // The kMaxPlayers bound keeps a larger player count from writing past the players array.
        for (int i = 0; i < info.players && i < kMaxPlayers; ++i) {
            auto human = Tplayer::Create();
            human->humanPlayer = 1;
            g.players[static_cast<std::size_t>(i)] = human;
        }
    }

    bool taken[kColourSquareCount] = {};
    int humansDone = 0;
    // The computer picks nothing and does not count toward humansDone, so only humans shift the
    // pointer's start.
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

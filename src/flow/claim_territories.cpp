#include "flow/claim_territories.h"

#include <cstdint>
#include <memory>
#include <string>

#include "flow/computer_claim.h"
#include "flow/save_quit_controls.h"
#include "model/frame_renderer.h"
#include "model/game_state.h"
#include "model/map_click.h"
#include "model/stale_input.h"
#include "model/tile_pictures.h"
#include "model/yes_no_question.h"

namespace {

constexpr int kPromptOffsetFromCentre = 220;
constexpr int kQuestionOffsetFromCentre = 270;
constexpr int kBlinkToggleMs = 150;
// The prompt waits for a press without redrawing; this keeps the wait from
// spinning a core.
constexpr int kPressPollMs = 5;

void drawClaimFrame(const Tplayer& player, int textX, int highlightIndex, int infoBox) {
    drawScreen(1, 1, highlightIndex >= 0 ? 1 : 0, highlightIndex, textX, 0, player.colourRed, player.colourGreen,
               player.colourBlue, infoBox, 1, player.index, 0, 0);
}

// The prompt stays on screen until the next press; nothing is redrawn
// meanwhile. Only a press made once it shows chooses.
void showPrompt(const Tplayer& player) {
    GameState& g = game();
    dropStaleGameInput();
    g.gameText->txt1 = "player " + std::to_string(player.index + 1) + " select a territory";
    drawClaimFrame(player, g.halfXSize - kPromptOffsetFromCentre, -1, 0);
    g.gameText->clearTxt();
}

void waitForPress() {
    while (plat::MousePressCount(1) == 0) plat::Delay(kPressPollMs);
}

QuitQuestionScreen quitQuestionFor(const std::shared_ptr<Tplayer>& player) {
    GameState& g = game();
    const int textX = g.halfXSize - kQuestionOffsetFromCentre;
    QuitQuestionScreen screen;
    screen.drawWithQuestion = [player, textX] { drawClaimFrame(*player, textX, -1, 1); };
    screen.drawAfterAnswer = [player, textX] { drawClaimFrame(*player, textX, -1, 0); };
    screen.musicChannel = g.menuChannel;
    return screen;
}

// "Select this Territory?" over the blinking territory. Returns true for Yes.
bool confirmTerritory(const Tplayer& player, const Tterritory& territory) {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    std::int64_t lastToggle = plat::Milliseconds();
    int lastX = plat::MouseX();
    int lastY = plat::MouseY();
    const YesNoQuestion question =
        yesNoQuestion("Select this Territory?", 19, g.halfXSize - kQuestionOffsetFromCentre, false, true);
    const int answer = askYesNo(question, [&](int textX) {
        if (plat::Milliseconds() - lastToggle > kBlinkToggleMs) {
            info.frame = 1 - info.frame;
            lastToggle = plat::Milliseconds();
        }
        drawClaimFrame(player, textX, territory.index, 0);
        lastX = plat::MouseX();
        lastY = plat::MouseY();
    });
    // The question puts the pointer back where the territory was clicked;
    // after the very last claim there is nothing left to click, so it stays
    // on the answer.
    if (answer == 1 && territory.playerIndex == -1 && unownedTerritories() == 1) plat::MoveMouse(lastX, lastY);
    return answer == 1;
}

void humanClaimTurn(const std::shared_ptr<Tplayer>& player) {
    GameState& g = game();
    showPrompt(*player);
    for (;;) {
        waitForPress();
        const int mx = plat::MouseX();
        const int my = plat::MouseY();
        const bool quitKeyWasHeld = quitKeyHeld();
        if (!inClaimClickArea(mx, my)) {
            claimingQuitControl(quitQuestionFor(player), quitKeyWasHeld);
            continue;
        }
        auto territory = territoryAtPoint(mx, my);
        if (!territory) continue;  // water
        if (territory->playerIndex != -1) {
            plat::PlaySound(g.sounds->noBeep);
            continue;
        }
        if (confirmTerritory(*player, *territory)) {
            claimTerritory(*territory, *player);
            return;
        }
        setTerritoryTiles(std::to_string(territory->index), "incbin::land.png");
        showPrompt(*player);
    }
}

}  // namespace

int unownedTerritories() {
    int count = 0;
    for (const auto& territory : game().territoryList.Walk())
        if (territory->playerIndex == -1) ++count;
    return count;
}

void claimTerritory(Tterritory& territory, Tplayer& player) {
    territory.playerIndex = player.index;
    player.wonTerritory();
    if (territory.grazing != 0) player.grazing += 1;
    territory.colour = player.colour;
    colourTerritory(territory.fileIdentifier, std::to_string(territory.index), player.colour);
}

int giveRemainingTerritories() {
    GameState& g = game();
    std::shared_ptr<Tplayer> computer;
    for (const auto& player : g.playerList.Walk()) {
        if (player->humanPlayer == 0) {
            computer = player;
            break;
        }
    }
    if (!computer) return 0;
    for (const auto& territory : g.territoryList.Walk())
        if (territory->playerIndex == -1) claimTerritory(*territory, *computer);
    return 0;
}

int pickTerritories() {
    GameState& g = game();
    plat::MoveMouse(g.halfXSize - 100, g.halfYSize);
    // The count comes from the territories themselves, so a claiming can
    // never outlast the map.
    while (unownedTerritories() > 0 && g.playerList.Count() > 0) {
        for (const auto& player : g.playerList.Walk()) {
            if (unownedTerritories() == 0) break;
            if (player->humanPlayer == 1) {
                humanClaimTurn(player);
            } else if (computerClaimTurn(*player)) {
                return 0;
            }
        }
    }
    return 0;
}

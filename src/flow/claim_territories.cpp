#include "flow/claim_territories.h"

#include <memory>
#include <string>

#include "flow/computer_claim.h"
#include "model/game_state.h"
#include "model/map_click.h"
#include "model/stale_input.h"
#include "model/tile_pictures.h"
#include "screens/frame.h"
#include "screens/save_quit_controls.h"
#include "screens/yes_no_question.h"

namespace {

constexpr int kPromptOffsetFromCentre = 220;
constexpr int kQuestionOffsetFromCentre = 270;
// The prompt waits for a press without redrawing; this keeps the wait from
// spinning a core.
constexpr int kPressPollMs = 5;

Frame claimFrame(const Tplayer& player, int textX) {
    Frame frame = playerFrame(player);
    frame.textX = textX;
    return frame;
}

// The prompt stays on screen until the next press; nothing is redrawn
// meanwhile. Only a press made once it shows chooses.
void showPrompt(const Tplayer& player) {
    GameState& g = game();
    dropStaleGameInput();
    g.gameText->txt1 = claimPrompt(player);
    claimFrame(player, g.halfXSize - kPromptOffsetFromCentre).draw();
    g.gameText->clearTxt();
}

void waitForPress() {
    while (plat::MousePressCount(1) == 0) plat::Delay(kPressPollMs);
}

QuitQuestionScreen quitQuestionFor(const Tplayer& player) {
    GameState& g = game();
    const Frame frame = claimFrame(player, g.halfXSize - kQuestionOffsetFromCentre);
    QuitQuestionScreen screen = quitQuestionOver(frame, g.menuChannel);
    screen.drawAfterAnswer = [frame] { frame.draw(); };
    return screen;
}

// "Select this Territory?" over the blinking territory. Returns true for Yes.
bool confirmTerritory(const Tplayer& player, const Tterritory& territory) {
    TPoint answeredAt;
    const int answer = askAboutTerritory(claimQuestion(), claimFrame(player, 0), territory.index, &answeredAt);
    // The question puts the pointer back where the territory was clicked;
    // after the very last claim there is nothing left to click, so it stays
    // on the answer.
    if (answer == 1 && territory.playerIndex == -1 && unownedTerritories() == 1)
        plat::MoveMouse(answeredAt.x, answeredAt.y);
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
            claimingQuitControl(quitQuestionFor(*player), quitKeyWasHeld);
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

std::string claimPrompt(const Tplayer& player) {
    return "player " + std::to_string(player.index + 1) + " select a territory";
}

YesNoQuestion claimQuestion() {
    return {.question = kSelectThisTerritory,
            .length = 19,
            .textOffset = game().halfXSize - kQuestionOffsetFromCentre,
            .mapChoice = true};
}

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

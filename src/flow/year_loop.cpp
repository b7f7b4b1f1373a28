#include "flow/year_loop.h"

#include <string>

#include "flow/front_end.h"
#include "model/frame_renderer.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "model/tile_pictures.h"
#include "phases/conquest_phase.h"
#include "phases/development_phase.h"
#include "phases/production_phase.h"
#include "phases/shipment_phase.h"
#include "phases/trading_phase.h"

namespace {

void playTurns(bool humansOnly, const std::function<void(const std::shared_ptr<Tplayer>&)>& turn) {
    GameState& g = game();
    const int places = g.gameInfo->players;
    for (int place = 1; place <= places; ++place) {
        for (const auto& player : g.playerList.Walk()) {
            if (player->currentSequence != place || player->alive != 1) continue;
            if (humansOnly && player->humanPlayer != 1) continue;
            turn(player);
        }
    }
}

void startYear() {
    GameState& g = game();
    plat::PlaySound(g.sounds->productionBeep);
    showInfoBox("Year " + std::to_string(g.gameInfo->turn), "", 7, 0, 1000, 1, 1, 0, 255, 255, 255);
}

void drawVictoryFrame(const Tplayer& winner) {
    drawScreen(1, 1, 0, -1, 65, 25, winner.colourRed, winner.colourGreen, winner.colourBlue, 0, 1,
               winner.index, 0, 0);
}

[[noreturn]] void victorySequence(const Tplayer& winner) {
    GameState& g = game();
    plat::PlaySound(g.sounds->fanFareMusic, g.fanfareChannel);
    plat::PlaySound(g.sounds->mainMenuMusic, g.menuChannel);
    g.gameText->txt1 = "** Congratulations! Hail to the Victor! **";
    // Keys typed and clicks made during the game must not cut the
    // celebration short.
    dropStaleGameInput();
    const std::string winnerLand = "incbin::" + winner.colour + "Land.png";
    for (const auto& territory : g.territoryList.Walk()) {
        setTerritoryTiles(std::to_string(territory->index), winnerLand);
        plat::Delay(250);
        drawVictoryFrame(winner);
    }
    for (;;) {
        if (plat::NextTypedChar() >= 9) break;
        if (plat::MousePressCount(1) > 0) break;
        drawVictoryFrame(winner);
    }
    plat::SetChannelPaused(g.menuChannel, 1);
    g.victory->reset();
    g.gameInfo->quit = 1;
    clearGame();
    returnToFrontEnd();
}

}  // namespace

// Only a player ranked first or second by cities with enough of them can
// win; two such players with as many cities hold each other off.
std::shared_ptr<Tplayer> findVictor() {
    GameState& g = game();
    TVictory& victory = *g.victory;
    const int citiesToWin = g.gameInfo->cities;
    int alivePlayers = 0;
    std::shared_ptr<Tplayer> lastAlive;
    for (const auto& player : g.playerList.Walk()) {
        if (player->alive != 1) continue;
        ++alivePlayers;
        lastAlive = player;
        if (player->cities < citiesToWin || (player->citySequence != 1 && player->citySequence != 2)) continue;
        if (victory.cities == 0 || player->cities > victory.cities) {
            victory.playerIndex = player->index;
            victory.cities = player->cities;
            victory.numberOfPlayers = 1;
        } else if (player->cities == victory.cities) {
            victory.numberOfPlayers = 2;
        }
    }
    if (alivePlayers == 1) return lastAlive;
    if (victory.cities >= citiesToWin && victory.numberOfPlayers == 1) {
        for (const auto& player : g.playerList.Walk())
            if (player->index == victory.playerIndex) return player;
    }
    return nullptr;
}

void forEachTurn(const std::function<void(const std::shared_ptr<Tplayer>&)>& turn) { playTurns(false, turn); }

void forEachHumanTurn(const std::function<void(const std::shared_ptr<Tplayer>&)>& turn) {
    playTurns(true, turn);
}

int rotatePlayerOrder() {
    GameState& g = game();
    if (g.gameInfo->compPlayers != 0) return 0;
    for (const auto& player : g.playerList.Walk()) player->changeOrder(g.gameInfo->players);
    return 0;
}

int checkVictory() {
    std::shared_ptr<Tplayer> winner = findVictor();
    if (!winner) {
        game().victory->reset();
        return 0;
    }
    victorySequence(*winner);
}

int clearGame() {
    GameState& g = game();
    g.gameText->clearTxt();
    g.gameInfo->reset();
    for (const auto& player : g.playerList.Walk()) player->destroy();
    for (const auto& territory : g.territoryList.Walk()) territory->destroy();
    for (const auto& tile : g.tileList.Walk()) tile->destroy();
    for (const auto& counter : g.boatMovesList.Walk()) counter->destroy();
    // The cells would otherwise keep the destroyed objects within reach of
    // the next game.
    g.players.fill(nullptr);
    g.territories.fill(nullptr);
    for (auto& column : g.tileGrid) column.fill(nullptr);
    for (auto& column : g.boatMoveGrid) column.fill(nullptr);
    return 0;
}

[[noreturn]] void playGame(int loaded) {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    // Escape is counted all through a phase and read only here, between two.
    while (plat::KeyPressCount(plat::KEY_ESCAPE) == 0 && info.quit == 0) {
        switch (info.phase) {
            case 1:
                if (loaded == 0)
                    rotatePlayerOrder();
                else
                    loaded = 0;
                startYear();
                developmentPhase();
                info.nextPhase();
                break;
            case 2:
                productionPhase();
                info.nextPhase();
                break;
            case 3:
                tradingPhase();
                info.nextPhase();
                break;
            case 4:
                shipmentPhase();
                info.nextPhase();
                break;
            case 5:
                conquestPhase();
                checkVictory();
                info.nextPhase();
                loaded = 0;
                break;
            default:
                // Only an altered save gets here; the loop waits for Escape.
                plat::Delay(10);
                break;
        }
    }
    clearGame();
    returnToFrontEnd();
}

/*
 * Runs a game year by year. playGame dispatches on gameInfo.phase, calls that phase's function
 * from YearPhases, then advances with nextPhase. A year opens with Development, where the turn
 * order rotates (except in the year a loaded game resumes) and the year message shows. It closes
 * with Conquest, after which checkVictory asks findVictor for a winner. With no winner the shared
 * victory record is reset; with one, the victory sequence plays and the game is left.
 */
#include "flow/year_loop.h"

#include <string>

#include "model/game_state.h"
#include "model/stale_input.h"
#include "model/tile_pictures.h"
#include "screens/frame.h"
#include "screens/leave_game.h"
#include "screens/message_box.h"

namespace {

// A beep, then "Year N" shown for 1000.
void startYear() {
    GameState& g = game();
    plat::PlaySound(g.sounds->productionBeep);
    // Seven whatever the number of digits.
    showMessage(yearMessage(g.gameInfo->turn), 1000, {.length = 7});
}

// The winner's frame with its text moved to 65, 25.
void drawVictoryFrame(const Tplayer& winner) {
    Frame frame = playerFrame(winner);
    frame.textX = 65;
    frame.textY = 25;
    frame.draw();
}

// Repaints every territory in the winner's colour, one each 250 ms, then waits for a typed
// character code of 9 or above or a mouse press.
[[noreturn]] void victorySequence(const Tplayer& winner) {
    GameState& g = game();
    plat::PlaySound(g.sounds->fanFareMusic, g.fanfareChannel);
    plat::PlaySound(g.sounds->mainMenuMusic, g.menuChannel);
    g.gameText->txt1 = kVictoryLine;
    // Keys typed and clicks made during the game must not cut the
    // celebration short.
    dropStaleGameInput();
    for (const auto& territory : g.territoryList.Walk()) {
        repaintTerritory(territory->index, winner.colour);
        plat::Delay(250);
        drawVictoryFrame(winner);
    }
    for (;;) {
        if (plat::NextTypedChar() >= 9) break;
        if (plat::MousePressCount(1) > 0) break;
        drawVictoryFrame(winner);
    }
    // Pauses the menu music and resets the victory record before leaving.
    plat::SetChannelPaused(g.menuChannel, 1);
    g.victory->reset();
    leaveGame();
}

}  // namespace

std::string yearMessage(int turn) { return "Year " + std::to_string(turn); }

// Only a player ranked first or second by cities with enough of them can
// win; two such players with as many cities hold each other off.
std::shared_ptr<Tplayer> findVictor() {
    // Example: with cities 5 to win, A at 6 ranked 1 and B at 6 ranked 2 leave numberOfPlayers 2,
    // so nobody wins unless only one player is alive.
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
        // cities 0 means no candidate has been recorded since the last reset.
        if (victory.cities == 0 || player->cities > victory.cities) {
            victory.playerIndex = player->index;
            victory.cities = player->cities;
            victory.numberOfPlayers = 1;
        } else if (player->cities == victory.cities) {
            victory.numberOfPlayers = 2;
        }
    }
    // The last player alive wins whatever their cities.
    if (alivePlayers == 1) return lastAlive;
    if (victory.cities >= citiesToWin && victory.numberOfPlayers == 1) {
        for (const auto& player : g.playerList.Walk())
            if (player->index == victory.playerIndex) return player;
    }
    return nullptr;
}

int rotatePlayerOrder() {
    GameState& g = game();
    // With any computer player the order stays as it is.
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

[[noreturn]] void playGame(int loaded, const YearPhases& phases) {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    // Escape is counted all through a phase and read only here, between two.
    while (plat::KeyPressCount(plat::KEY_ESCAPE) == 0 && info.quit == 0) {
        switch (static_cast<YearPhase>(info.phase)) {
            case YearPhase::Development:
                // The year a loaded game resumes keeps the saved order; clearing loaded lets later
                // years rotate.
                if (loaded == 0)
                    rotatePlayerOrder();
                else
                    loaded = 0;
                startYear();
                phases.development();
                info.nextPhase();
                break;
            case YearPhase::Production:
                phases.production();
                info.nextPhase();
                break;
            case YearPhase::Trading:
                phases.trading();
                info.nextPhase();
                break;
            case YearPhase::Shipment:
                phases.shipment();
                info.nextPhase();
                break;
            case YearPhase::Conquest:
                phases.conquest();
                // On a win this call does not return.
                checkVictory();
                info.nextPhase();
                // Clears loaded when a game was loaded after Development, so that the next year
                // rotates.
                loaded = 0;
                break;
            default:
                // Only an altered save gets here; the loop waits for Escape.
                plat::Delay(10);
                break;
        }
    }
    leaveGame();
}

#include "flow/computer_claim.h"

#include "flow/claim_territories.h"
#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/map_click.h"
#include "screens/blink.h"
#include "screens/frame.h"
#include "model/stale_input.h"

namespace {

constexpr int kComputerIndex = 0;
constexpr int kHumanIndex = 1;
// The chosen territory blinks this long before it is claimed.
constexpr int kShowChoiceMs = 1000;

// Neighbours owned by the computer and by the human, counted from a scan of
// this territory alone.
void countNeighbours(const Tterritory& territory, int& computerOwned, int& humanOwned) {
    GameState& g = game();
    emptyAdjacentTiles();
    g.fight->fileIdentifier = territory.fileIdentifier;
    findAdjacentTerritories();
    computerOwned = 0;
    humanOwned = 0;
    for (const auto& entry : g.adjacentTileList.Walk()) {
        if (entry->playerIndex == kComputerIndex) ++computerOwned;
        if (entry->playerIndex == kHumanIndex) ++humanOwned;
    }
    emptyAdjacentTiles();
}

void showChoice(const Tplayer& computer, int territoryIndex) {
    Frame frame = playerFrame(computer);
    frame.textX = game().halfXSize - 220;
    frame.highlight = territoryIndex;
    blinkFor(kShowChoiceMs, kComputerBlinkMs, [&] { frame.draw(); });
}

// On a map small enough for the hand-over to come at the computer's first
// turn, it would take everything and leave a player with no land, in a game
// that could then never end.
bool everyPlayerHoldsLand() {
    for (const auto& player : game().playerList.Walk())
        if (player->territories < 1) return false;
    return true;
}

}  // namespace

bool handsOverRemaining(int difficulty, int unowned) {
    return (difficulty == 3 && unowned <= 7) || (difficulty == 2 && unowned <= 4);
}

int scoreUnownedTerritories() {
    GameState& g = game();
    for (const auto& territory : g.territoryList.Walk()) {
        if (territory->playerIndex != -1) continue;
        auto sheet = TComputerTerritoryPicker::Create();
        sheet->territoryIndex = territory->index;
        sheet->gold = territory->gold != 0 ? 5 : 0;
        sheet->grazing = territory->grazing != 0 ? 5 : 0;
        sheet->iron = territory->iron != 0 ? 3 : 0;
        sheet->coal = territory->coal != 0 ? 3 : 0;
        sheet->trees = territory->trees != 0 ? 2 : 0;
        int computerOwned = 0;
        int humanOwned = 0;
        countNeighbours(*territory, computerOwned, humanOwned);
        sheet->ownedAdjacentTerritories = computerOwned;
        sheet->enemyAdjacentTerritories = -humanOwned;
        sheet->overallScore = sheet->gold + sheet->grazing + sheet->iron + sheet->coal + sheet->trees +
                              sheet->ownedAdjacentTerritories + sheet->enemyAdjacentTerritories;
        if (territory->index >= 0 && territory->index < kMaxTerritories)
            g.territoryPickers[static_cast<std::size_t>(territory->index)] = sheet;
    }
    g.fight->fileIdentifier = "";
    return 0;
}

std::shared_ptr<TComputerTerritoryPicker> bestScoreSheet() {
    std::shared_ptr<TComputerTerritoryPicker> best;
    for (const auto& sheet : game().pickerList.Walk()) {
        if (!best || sheet->overallScore > best->overallScore) best = sheet;
    }
    return best;
}

bool computerClaimTurn(Tplayer& computer) {
    GameState& g = game();
    if (handsOverRemaining(g.gameInfo->difficulty, unownedTerritories()) && everyPlayerHoldsLand()) {
        giveRemainingTerritories();
        return true;
    }
    plat::SetMouseVisible(0);
    scoreUnownedTerritories();
    auto best = bestScoreSheet();
    if (best) {
        auto territory = territoryByIndex(best->territoryIndex);
        if (territory) {
            showChoice(computer, territory->index);
            claimTerritory(*territory, computer);
        }
    }
    discardScoreSheets();
    plat::SetMouseVisible(1);
    // Clicks made while the computer chose were meant for nothing.
    dropStaleGameInput();
    return false;
}

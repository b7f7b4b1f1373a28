/*
 * Breeds horses: breedHorse checks the board-wide ratio of horses to territories and puts the
 * horse on the grazing territory itself while it has none. Otherwise it lists the owner's
 * connected territories in the shared adjacentTileList. listPastures, findOwnedNeighbours and
 * addOwnedNeighbour call one another to follow the owner's land outward, one border at a time. The
 * candidates blink, one without a horse is drawn at random and flashed, and the list is emptied.
 * Refusals beep and show their message in the owner's colour on the production panel.
 */
#include "phases/horse_breeding.h"

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/tile_pictures.h"
#include "phases/item_placement.h"
#include "phases/production_phase.h"
#include "screens/frame.h"
#include "screens/message_box.h"

namespace {

constexpr int kShowPasturesMs = 300;
constexpr int kTooManyHorsesMs = 1500;
constexpr int kNoNeighbourPauseMs = 300;
constexpr int kNoNeighbourMs = 2000;
constexpr int kAllPasturesTakenMs = 1500;

void refuse(const std::string& text, int ms, const Tplayer& owner) {
    GameState& g = game();
    plat::PlaySound(g.sounds->noBeep);
    showMessage(text, ms, {.colour = colourOf(owner), .productionPanel = true});
}

// The horse is born on `territoryIndex`, which the flash shows in the
// grazing territory's colour (the owner's).
void bearHorse(int territoryIndex, const Tterritory& grazing, Tplayer& owner) {
    GameState& g = game();
    // The owner's horse count and the text panel's horse figure change together, then the
    // production frame is redrawn to show them.
    flashTerritory(territoryIndex, owner.colourRed, owner.colourGreen, owner.colourBlue, grazing.colour, owner.index);
    placeTerritoryItem(territoryIndex, kHorseItem);
    owner.horses += 1;
    g.gameText->horseAmount = owner.horses;
    plat::PlaySound(g.sounds->productionBeep);
    drawProductionFrame(owner);
}

// Every candidate blinks up once, then shows its owner's land again.
void showPastures(const Tterritory& grazing, const Tplayer& owner) {
    const auto entries = game().adjacentTileList.Snapshot();
    for (const auto& entry : entries) highlightTerritory(entry->territoryIndex);
    drawProductionFrame(owner);
    plat::Delay(kShowPasturesMs);
    for (const auto& entry : entries) repaintTerritory(entry->territoryIndex, grazing.colour);
    plat::Delay(kShowPasturesMs);
}

// The new horse goes to a listed territory without one; a territory listed
// more often (a longer border with the grazing land) is likelier.
void bearOnPasture(const Tterritory& grazing, Tplayer& owner) {
    const auto& list = game().adjacentTileList;
    const int count = list.Count();
    for (;;) {
        // Indices from 0 to count - 1 are drawn until one hits an entry with no horse; a null
        // entry is simply drawn again.
        const auto entry = list.At(plat::RandomInt(0, count - 1));
        if (entry && entry->horse == 0) return bearHorse(entry->territoryIndex, grazing, owner);
    }
}

}  // namespace

int tooManyHorses() {
    double horses = 0.0;
    double territories = 0.0;
    for (const auto& player : game().playerList.Walk()) {
        horses += player->horses;
        territories += player->territories;
    }
    // With no territories counted, any horse at all is too many.
    if (territories <= 0.0) return horses > 0.0 ? 1 : 0;
    // The limit is the single-precision 0.85, which lets exactly 17 in 20 breed.
    return horses / territories >= static_cast<double>(0.85f) ? 1 : 0;
}

int addOwnedNeighbour(int x, int y, int depth, int playerIndex) {
    GameState& g = game();
    const auto& tile = g.tileGrid[x][y];
    if (!tile) return 0;
    // Below the top level, a territory already listed is neither listed nor searched again, which
    // ends the recursion. At depth 0 each bordering tile lists its territory anew, so one
    // neighbour may appear several times.
    if (depth >= 1)
        for (const auto& entry : g.adjacentTileList.Walk())
            if (entry->fileIdentifier == tile->fileIdentifier) return 0;
    for (const auto& territory : g.territoryList.Walk()) {
        if (territory->index != tile->territoryIndex) continue;
        // Another player's land stops the search in this direction.
        if (territory->playerIndex != playerIndex) return 0;
        auto entry = TadjacentTile::Create();
        entry->territoryIndex = tile->territoryIndex;
        entry->fileIdentifier = tile->fileIdentifier;
        // The entry keeps the territory's horse count, which breedHorse and bearOnPasture read
        // later.
        entry->horse = territory->horse;
        entry->playerIndex = territory->playerIndex;
        findOwnedNeighbours(playerIndex, tile->fileIdentifier, depth + 1);
        return 0;
    }
    return 0;
}

int findOwnedNeighbours(int playerIndex, const std::string& fileIdentifier, int depth) {
    GameState& g = game();
    forEachBorderingTile(fileIdentifier, [&](int x, int y) {
        const auto& neighbour = g.tileGrid[x][y];
        // Only land of another territory is tried; the territory's own tiles and water are passed
        // over.
        if (!neighbour || neighbour->fileIdentifier == fileIdentifier) return;
        if (neighbour->fileIdentifier == kWaterCharacter) return;
        addOwnedNeighbour(x, y, depth, playerIndex);
    });
    return g.adjacentTileList.Count();
}

int listPastures(int playerIndex, const std::string& fileIdentifier) {
    // Entries left by an earlier user of the list would be taken for
    // pastures, possibly another player's.
    emptyAdjacentTiles();
    return findOwnedNeighbours(playerIndex, fileIdentifier, 0);
}

void breedHorse(Tterritory& grazing, Tplayer& owner) {
    // The board-wide limit comes first, so even a grazing territory without a horse gets none
    // while the limit holds.
    if (tooManyHorses() == 1) return refuse(kTooManyHorses, kTooManyHorsesMs, owner);
    if (grazing.horse == 0) return bearHorse(grazing.index, grazing, owner);

    const int listed = listPastures(owner.index, grazing.fileIdentifier);
    if (listed == 0) {
        plat::Delay(kNoNeighbourPauseMs);
        refuse(kNoNewPastures, kNoNeighbourMs, owner);
        return;
    }
    // When every listed territory already has a horse, the candidates still blink before the
    // refusal.
    bool allTaken = true;
    for (const auto& entry : game().adjacentTileList.Walk()) allTaken = allTaken && entry->horse == 1;
    showPastures(grazing, owner);
    if (allTaken)
        refuse(kNoNewPastures, kAllPasturesTakenMs, owner);
    else
        bearOnPasture(grazing, owner);
    // Emptying the list leaves no pastures behind for the next user of adjacentTileList.
    emptyAdjacentTiles();
}

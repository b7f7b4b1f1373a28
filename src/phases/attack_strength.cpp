#include "phases/attack_strength.h"

#include <algorithm>

#include "model/game_state.h"

namespace {

// The grid the scan walks; never beyond the cells the game allocates.
int scanColumns() { return std::clamp(game().gameInfo->xTiles, 0, kGridColumns); }
int scanRows() { return std::clamp(game().gameInfo->yTiles, 0, kGridRows); }

const Ttiles* tileAt(int x, int y) { return game().tileGrid[x][y].get(); }

}  // namespace

int addAdjacentTerritory(int x, int y) {
    GameState& g = game();
    const Ttiles* tile = tileAt(x, y);
    if (!tile) return 0;
    // Several tiles of one neighbour touch the target; it is listed once.
    for (const auto& entry : g.adjacentTileList.Walk())
        if (entry->fileIdentifier == tile->fileIdentifier) return 0;
    for (const auto& territory : g.territoryList.Walk()) {
        if (territory->index != tile->territoryIndex) continue;
        auto entry = TadjacentTile::Create();
        entry->territoryIndex = tile->territoryIndex;
        entry->fileIdentifier = tile->fileIdentifier;
        entry->horse = territory->horse;
        entry->weapon = territory->weapon;
        entry->boats = territory->boats;
        entry->city = territory->city;
        entry->playerIndex = territory->playerIndex;
        return 0;
    }
    return 0;
}

int findAdjacentTerritories() {
    GameState& g = game();
    const std::string target = g.fight->fileIdentifier;
    const int columns = scanColumns();
    const int rows = scanRows();
    auto consider = [&](int x, int y) {
        const Ttiles* neighbour = tileAt(x, y);
        if (!neighbour) return;
        // Water never borders, and the target's own tiles are not neighbours.
        if (neighbour->fileIdentifier == target || neighbour->fileIdentifier == "0") return;
        addAdjacentTerritory(x, y);
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Ttiles* tile = tileAt(x, y);
            if (!tile || tile->fileIdentifier != target) continue;
            if (x > 0) consider(x - 1, y);
            if (x < columns - 1) consider(x + 1, y);
            if (y > 0) consider(x, y - 1);
            if (y < rows - 1) consider(x, y + 1);
        }
    }
    return g.adjacentTileList.Count();
}

int calculateStrengths() {
    GameState& g = game();
    Tfight& f = *g.fight;
    if (findAdjacentTerritories() > 0) {
        for (const auto& entry : g.adjacentTileList.Walk()) {
            const int owner = entry->playerIndex;
            if (owner == f.attackingPlayer || owner == f.defendingPlayer) continue;
            if (f.allies1Player == -1)
                f.allies1Player = owner;
            else if (f.allies2Player == -1 && owner != f.allies1Player)
                f.allies2Player = owner;
        }
        for (const auto& entry : g.adjacentTileList.Walk()) {
            const int owner = entry->playerIndex;
            if (owner == f.attackingPlayer) {
                f.attackCities += entry->city;
                f.attackHorses += entry->horse;
                f.attackTerritories += 1;
                f.attackWeapons += entry->weapon;
            } else if (owner == f.defendingPlayer) {
                f.defendCities += entry->city;
                f.defendHorses += entry->horse;
                f.defendTerritories += 1;
                f.defendWeapons += entry->weapon;
            } else if (owner == f.allies1Player) {
                f.allies1Cities += entry->city;
                f.allies1Horses += entry->horse;
                f.allies1Territories += 1;
                f.allies1Weapons += entry->weapon;
            } else if (owner == f.allies2Player) {
                f.allies2Cities += entry->city;
                f.allies2Horses += entry->horse;
                f.allies2Territories += 1;
                f.allies2Weapons += entry->weapon;
            }
            // A third other owner counts for nobody; neither do the
            // neighbours' boats.
        }
    }
    f.overallAttackingScore += f.attackTerritories + f.attackHorses + f.attackCities + 3 * f.attackWeapons;
    f.overallDefendingScore +=
        f.defendTerritories + f.defendHorses + f.defendCities + 3 * f.defendWeapons + f.defendBoats;
    if (f.allies1Player != -1)
        f.allies1Score += f.allies1Territories + f.allies1Horses + f.allies1Cities + 3 * f.allies1Weapons;
    if (f.allies2Player != -1)
        f.allies2Score += f.allies2Territories + f.allies2Horses + f.allies2Cities + 3 * f.allies2Weapons;
    return g.adjacentTileList.Count();
}

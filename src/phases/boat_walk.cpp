#include "phases/boat_walk.h"

#include <algorithm>
#include <array>

#include "model/game_state.h"
#include "model/map_grid.h"

namespace {

enum Direction { kLeft, kRight, kUp, kDown, kDirections };
constexpr std::array<const char*, kDirections> kNames = {"left", "right", "up", "down"};
constexpr std::array<int, kDirections> kStepX = {-1, 1, 0, 0};
constexpr std::array<int, kDirections> kStepY = {0, 0, -1, 1};
constexpr std::array<int, kDirections> kOpposite = {kRight, kLeft, kDown, kUp};
// Ties are broken pair by pair in this order.
constexpr std::array<std::array<int, 2>, 6> kTiePairs = {
    {{kLeft, kRight}, {kLeft, kUp}, {kLeft, kDown}, {kRight, kUp}, {kRight, kDown}, {kUp, kDown}}};

// A way scored this high is shut; open water never scores this much.
constexpr int kBlocked = 100;
// A random draw takes only a way that scores below this.
constexpr int kDrawable = 95;
constexpr int kRandomDraws = 4;

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < mapColumns() && y < mapRows(); }

// The visit counter of a water tile. A land tile has none that counts (its
// cell may be empty or hold a record from an earlier map), and a water tile
// whose record is missing cannot be counted and is treated as land.
TBoatMoves* waterRecord(int x, int y) {
    const Ttiles* tile = mapTile(x, y);
    if (!tile || tile->fileIdentifier != kWaterCharacter) return nullptr;
    return game().boatMoveGrid[x][y].get();
}

int directionOf(const std::string& name) {
    for (int d = 0; d < kDirections; ++d)
        if (name == kNames[d]) return d;
    return kDirections;
}

// What one step of the walk sees around the boat.
class Surroundings {
public:
    Surroundings(const std::string& dest, int playerIndex) : dest_(dest), player_(playerIndex) {}

    // Water the boat may sail on or sail past: counted and free of enemy boats.
    TBoatMoves* freeWater(int x, int y) const {
        TBoatMoves* record = waterRecord(x, y);
        return record && !enemyBoatAt(x, y, player_) ? record : nullptr;
    }
    bool destination(int x, int y) const {
        const Ttiles* tile = mapTile(x, y);
        return tile && tile->fileIdentifier != kWaterCharacter && tile->fileIdentifier == dest_;
    }
    // Land (the destination's too) or an enemy boat: what the coast rules
    // follow. Only asked for tiles inside the map.
    bool coast(int x, int y) const { return !freeWater(x, y); }

private:
    const std::string& dest_;
    int player_;
};

// The scores of the four ways out of (x, y), before ties are broken.
std::array<int, kDirections> scoreDirections(const Surroundings& around, int x, int y) {
    GameState& g = game();
    const TMoves& moves = *g.moves;
    const TShipment& shipment = *g.shipment;
    const int lastColumn = mapColumns() - 1;
    const int lastRow = mapRows() - 1;
    std::array<int, kDirections> score = {0, 0, 0, 0};

    for (int d = 0; d < kDirections; ++d) {
        const int tx = x + kStepX[d];
        const int ty = y + kStepY[d];
        if (!inside(tx, ty)) {
            score[d] += kBlocked;
            continue;
        }
        if (around.destination(tx, ty)) {
            score[d] -= kBlocked;
            continue;
        }
        const TBoatMoves* target = around.freeWater(tx, ty);
        if (!target || target->barred == 1) {
            score[d] += kBlocked;
            continue;
        }
        score[d] += 15 * target->visits;

        // The pull toward the target tile. On a map with an all-water row it
        // acts only sideways, and only on that row.
        const bool sidewaysPull = moves.island == 0 || (moves.island == 1 && y == moves.islandPos);
        if (d == kLeft && shipment.bFinalTileX < x - 1 && sidewaysPull) score[d] -= 5;
        if (d == kRight && shipment.bFinalTileX > x + 1 && sidewaysPull) score[d] -= 5;
        if (d == kUp && shipment.bFinalTileY < y - 1 && moves.island == 0) score[d] -= 10;
        if (d == kDown && shipment.bFinalTileY > y + 1 && moves.island == 0) score[d] -= 10;

        // Channels and coasts, judged against the tile behind the boat.
        const int ox = x - kStepX[d];
        const int oy = y - kStepY[d];
        const TBoatMoves* behind = around.freeWater(ox, oy);
        if (!behind) continue;
        const bool sideways = d == kLeft || d == kRight;
        // The boat's own flanks: above and below it when it moves sideways,
        // left and right of it when it moves up or down.
        const int fx = sideways ? 0 : 1;
        const int fy = sideways ? 1 : 0;
        bool flankedByCoast = false;
        for (int s : {-1, 1})
            if (inside(x + s * fx, y + s * fy) && around.coast(x + s * fx, y + s * fy)) flankedByCoast = true;
        const bool awayFromEdge = sideways ? (y > 0 && y < lastRow) : (x > 0 && x < lastColumn);
        const bool targetCornered = awayFromEdge && (around.coast(tx - fx, ty - fy) || around.coast(tx + fx, ty + fy));
        if (target->visits > behind->visits && flankedByCoast) {
            score[d] += 10;
            score[kOpposite[d]] -= 10;
        } else if (sideways && target->visits <= behind->visits && targetCornered) {
            score[d] -= 5;
        } else if (!sideways && target->visits == behind->visits && targetCornered) {
            score[d] -= 10;
        }
    }
    return score;
}

}  // namespace

int enemyBoatAt(int x, int y, int playerIndex) {
    const Ttiles* tile = mapTile(x, y);
    if (!tile || tile->boat != 1) return 0;
    for (const auto& territory : game().territoryList.Walk())
        if (territory->index == tile->boatTerritoryIndex) return territory->playerIndex != playerIndex ? 1 : 0;
    return 0;
}

int resetBoatMoves() {
    for (const auto& record : game().boatMovesList.Walk()) record->reset();
    return 0;
}

std::string chooseBoatDirection(const std::string& destFileId, int x, int y, int playerIndex) {
    if (!inside(x, y)) return "";
    GameState& g = game();
    if (g.moves->previousMove.empty())
        if (TBoatMoves* start = waterRecord(x, y)) start->checkVisits();

    auto score = scoreDirections(Surroundings(destFileId, playerIndex), x, y);
    if (*std::min_element(score.begin(), score.end()) >= kBlocked) return "";

    for (const auto& [a, b] : kTiePairs) {
        if (score[a] != score[b] || score[a] >= kBlocked) continue;
        if (plat::RandomInt(1, 2) == 1)
            score[a] -= 1;
        else
            score[b] -= 1;
    }
    for (int d = 0; d < kDirections; ++d) {
        bool lowest = true;
        for (int other = 0; other < kDirections; ++other)
            if (other != d && score[other] <= score[d]) lowest = false;
        if (lowest) return kNames[d];
    }
    // No single best way: any open one may be drawn, not only the lowest.
    for (int draw = 0; draw < kRandomDraws; ++draw) {
        const int d = plat::RandomInt(1, 4) - 1;
        if (score[d] < kDrawable) return kNames[d];
    }
    return "";
}

int boatMoveTo(const std::string& destFileId, int x, int y, int /*playerIndex*/, const std::string& direction) {
    const Ttiles* tile = mapTile(x, y);
    if (!tile) return 0;
    TMoves& moves = *game().moves;
    if (tile->fileIdentifier != kWaterCharacter && tile->fileIdentifier == destFileId) {
        moves.success = 1;
        resetBoatMoves();
        return 1;
    }
    if (TBoatMoves* record = waterRecord(x, y)) record->checkVisits();
    moves.previousMove = direction;
    return 0;
}

int walkBoat(const std::string& destFileId, int x, int y, int playerIndex) {
    // This walk's arrival is the answer, not one left in moves by an earlier
    // search.
    game().moves->success = 0;
    int entered = 0;
    // A loop, not a recursion: a walk may take thousands of steps. It ends
    // because every entry counts and a tile's sixth entry shuts it.
    while (inside(x, y)) {
        const int d = directionOf(chooseBoatDirection(destFileId, x, y, playerIndex));
        if (d == kDirections) break;
        x += kStepX[d];
        y += kStepY[d];
        ++entered;
        if (boatMoveTo(destFileId, x, y, playerIndex, kNames[d]) == 1) break;
    }
    return entered;
}

int boatStep(const std::string& destFileId, int x, int y, int playerIndex) {
    walkBoat(destFileId, x, y, playerIndex);
    return game().moves->success == 1 ? 1 : 0;
}

int boatCanReach(const std::string& destFileId, int x, int y, int playerIndex) {
    for (int attempt = 0; attempt < kBoatWalkAttempts; ++attempt) {
        const int arrived = boatStep(destFileId, x, y, playerIndex);
        resetBoatMoves();
        if (arrived == 1) return 1;
    }
    return 0;
}

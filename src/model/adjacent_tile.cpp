/*
 * Each TadjacentTile lives in the shared adjacentTileList. Create appends one and sets its index
 * to its position at that moment, and destroy removes it; no index is renumbered afterwards.
 */
#include "model/adjacent_tile.h"

#include "model/game_state.h"

int TadjacentTile::destroy() {
    game().adjacentTileList.Remove(this);
    return 0;
}

std::shared_ptr<TadjacentTile> TadjacentTile::Create() {
    auto entry = std::make_shared<TadjacentTile>(Token{});
    auto& list = game().adjacentTileList;
    list.AddLast(entry);
    entry->index = list.Count() - 1;
    return entry;
}

/*
 * Makes a map-selection entry, appends it to the game's list, and numbers it by its position.
 */
#include "model/map_select.h"

#include "model/game_state.h"

std::shared_ptr<TMapSelect> TMapSelect::Create() {
    auto entry = std::make_shared<TMapSelect>(Token{});
    auto& list = game().mapSelectList;
    list.AddLast(entry);
    entry->index = list.Count() - 1;
    return entry;
}

/*
 * Score sheets for the computer's territory picking, held in the shared pickerList. Create appends
 * one and numbers it by its position, destroy removes it, and discardScoreSheets destroys every
 * sheet.
 */
#include "model/computer_territory_picker.h"

#include "model/game_state.h"

int TComputerTerritoryPicker::destroy() {
    game().pickerList.Remove(this);
    return 0;
}

std::shared_ptr<TComputerTerritoryPicker> TComputerTerritoryPicker::Create() {
    auto sheet = std::make_shared<TComputerTerritoryPicker>(Token{});
    auto& list = game().pickerList;
    list.AddLast(sheet);
    // The position at creation; it is not renumbered when earlier sheets are removed.
    sheet->index = list.Count() - 1;
    return sheet;
}

int discardScoreSheets() {
    for (const auto& sheet : game().pickerList.Walk()) sheet->destroy();
    return 0;
}

/*
 * Builds the stockpile, weapon and city screens on top of locateTerritory. Each screen uses a
 * judge that accepts only the player's own territories and refuses those that already hold what is
 * being placed. The weapon and city screens share build, which places the item, repaints the
 * territory and leaves the pointer over the Development menu. The stockpile screen has no Cancel
 * and does neither of the last two. moveStockPile clears the player's stockpiles before asking
 * again.
 */
#include "phases/locate_screens.h"

#include "model/game_state.h"
#include "phases/city_placement.h"
#include "phases/item_placement.h"
#include "phases/locate_territory.h"

namespace {

LocatingPlayer locating(int playerIndex, int r, int g, int b, const std::string& colour) {
    return {.index = playerIndex, .colour = {r, g, b}, .colourName = colour};
}

// The player's own territories pass; `taken` refuses those that already
// hold what is being placed.
template <class Taken>
auto ownTerritoryWithout(int playerIndex, Taken taken) {
    return [playerIndex, taken](Tterritory& t) {
        // `taken` is evaluated only for the player's own territories.
        return t.playerIndex != playerIndex || taken(t) ? PickVerdict::Refuse : PickVerdict::Take;
    };
}

// Guards the stockpile screen: with no own territory, its judge would refuse every click on a
// screen without Cancel.
bool ownsATerritory(int playerIndex) {
    for (const auto& territory : game().territoryList.Walk())
        if (territory->playerIndex == playerIndex) return true;
    return false;
}

// The weapon and the city screen: Cancel, and the pointer left over the
// Development menu either way. 1 when built.
template <class Taken, class Place>
int build(const LocatingPlayer& player, const char* prompt, Taken taken, Place place) {
    pointerToLocateStart();
    const auto territory =
        locateTerritory(player, {.prompt = prompt, .judge = ownTerritoryWithout(player.index, taken)});
    if (territory) {
        place(*territory);
        showPlaced(player, *territory);
    }
    // Runs after Cancel too.
    pointerToDevelopmentMenu();
    return territory ? 1 : 0;
}

}  // namespace

int humanPlaceStockPile(int playerIndex, int r, int g, int b, const std::string& colour) {
    if (!ownsATerritory(playerIndex)) return 0;
    const LocatingPlayer player = locating(playerIndex, r, g, b, colour);
    pointerToLocateStart();
    const auto territory = locateTerritory(
        player, {.prompt = kLocateStockpilePrompt,
                 .cancel = false,
                 .judge = ownTerritoryWithout(playerIndex, [](const Tterritory&) { return false; })});
    if (!territory) return 0;  // the screen has no Cancel; never so
    // placeTerritoryItem's result is always 0 and is ignored.
    placeTerritoryItem(territory->index, kStockPileItem);
    showPlaced(player, *territory);
    return 0;
}

int humanPlaceWeapon(int playerIndex, int r, int g, int b, const std::string& colour) {
    return build(locating(playerIndex, r, g, b, colour), kLocateWeaponPrompt,
                 [](const Tterritory& t) { return t.weapon != 0; },
                 [](Tterritory& t) { placeTerritoryItem(t.index, kWeaponItem); });
}

int humanPlaceCity(int playerIndex, int r, int g, int b, const std::string& colour) {
    return build(locating(playerIndex, r, g, b, colour), kLocateCityPrompt,
                 [](const Tterritory& t) { return t.city != 0; },
                 [playerIndex](Tterritory& t) {
                     // Setting city first makes the `taken` check refuse this territory on later
                     // city screens.
                     t.city = 1;
                     setCityTiles(t.index, t.fileIdentifier, playerIndex);
                     doubleCityTerritory(t);
                 });
}

void moveStockPile(const Tplayer& player) {
    // Every stockpile of the player leaves the map before the new one is placed.
    removeStockPile(player.index);
    humanPlaceStockPile(player.index, player.colourRed, player.colourGreen, player.colourBlue, player.colour);
}

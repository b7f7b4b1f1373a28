#pragma once
// Putting a stockpile, a weapon or a horse on a free land tile of a
// territory, and taking a player's stockpile off the map. Every phase that
// creates or moves one of these items goes through here, so that no two
// items of a territory ever share a tile.

#include <string>

class Tplayer;
class Tterritory;

// The three kinds of item, as the callers name them.
inline const std::string kStockPileItem = "stockPile";
inline const std::string kWeaponItem = "weapon";
inline const std::string kHorseItem = "horse";

// Puts an item of `kind` on a random land tile of territories[territoryIndex]
// that holds neither the resource icon nor another item of the territory. A
// second weapon or horse is refused with the refusal beep and a message; the
// territory then keeps what it has. Always returns 0.
int placeTerritoryItem(int territoryIndex, const std::string& kind);

// A weapon or horse carried to a player's territory (kind kWeaponItem or
// kHorseItem) is set down there; when the territory already holds one, the
// carried one is lost and its owner, when there is one, counts one fewer.
void setDownCarried(Tterritory& destination, const std::string& kind, Tplayer* owner);

// Takes the stockpile off every territory of the player that shows one.
int removeStockPile(int playerIndex);

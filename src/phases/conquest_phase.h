#pragma once
// The Conquest phase of a year: every player still alive attacks in turn
// order. A person plans up to two attacks, the second only after a
// successful first, and may move the stockpile instead of the second; the
// computer attacks on its own. Each attack's result, loot and elimination
// are told, and the two players' units counted anew from the map.

#include "screens/buttons.h"

inline constexpr const char* kConquestTitle = "Conquest";
inline constexpr const char* kStockPileLooted = "StockPile Looted!";
inline constexpr const char* kDefenderEliminated = "The Defending player has been Eliminated!";

// Runs the whole phase for every player who takes part in it. Returns 0.
int conquestPhase();

// The turn panel's choices, in the order a click tests them, for a turn at
// attack number n: "Plan Attack #n" while n is at most 2, "Move StockPile"
// while n is 2, "End Conquest" always.
enum ConquestButton { kPlanAttackButton, kMoveStockPileButton, kEndConquestButton };
Buttons conquestButtons(int n);

// After an attack, in this order: its result, "StockPile Looted!" and the
// elimination with the death music, as the attack record asks; the loot and
// elimination flags are cleared.
void showAttackMessages();

// The player's horses, weapons and boats counted from the territories the
// player owns.
void recountUnits(int playerIndex);

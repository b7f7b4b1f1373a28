#pragma once
// The Trading phase of a year: one shared screen showing every alive
// person's stock in a column, from which any two of them go on to trade as
// often as they like until somebody ends trading.

#include "screens/buttons.h"

inline constexpr const char* kTradingTitle = "Trading";
inline constexpr const char* kSelectTradersTitle = "Select Traders";

// The phase screen's two choices, and the Select Traders screen's.
Box makeATradeBox();
Box endTradingBox();
// The pick button over trader column `column` (0 to 3).
Box pickTraderBox(int column);
Box selectTradersCancelBox();

// Runs the whole phase. Skipped, after its random draw, unless at least two
// people are alive (and never in a game against the computer). Returns 0;
// does not return when a player quits the game from it.
int tradingPhase();

// The Select Traders screen: two columns picked, the first in the player
// list becomes trader 1 and the trade screen runs; or Cancel. Returns 0.
int selectTraders();

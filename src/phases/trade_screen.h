#pragma once
// The "Make The Trade" screen: two people, the traders already named in the
// trade record, put goods into their offers one unit a click, the first
// trader and then the second, and the exchange is made once both confirm.
// Also the column of a person's stock that the Trading screens show.

#include "screens/buttons.h"

struct Frame;

// The goods in the order the screen shows them.
enum TradeGood { kTradeIron, kTradeCoal, kTradeTrees, kTradeGold, kTradeHorses };
inline constexpr int kTradeGoodCount = 5;

inline constexpr const char* kTradeScreenTitle = "Make The Trade";
inline constexpr const char* kNoFreeTerritoryForHorse = "No free Territory to place Horse";

// Where trader 1 (left) or 2 (right) clicks to offer one unit of a good,
// confirms the offer, or calls the trade off.
Box tradeGoodBox(int trader, int good);
Box tradeConfirmBox(int trader);
Box tradeCancelBox(int trader);

class Tplayer;

// Puts the player in the trade record as trader 1 or 2, with its stock
// available to offer.
void nameTrader(int trader, const Tplayer& player);

// Runs the screen on the traders and stocks in the trade record. Confirmed
// by both, the net horses move on the map and the offers change hands; in
// every case the trading fields of every player and the record are reset
// afterwards. Returns 0.
int makeTrade();

// Draws the stock of the player whose index is playerIndex in trader column
// `column` (0 to 3) of the bottom panel, in the current font; nothing when
// no player has that index.
void drawTraderStock(int playerIndex, int column);

// The frame under every Trading screen: the map and the status panel without
// a player, nothing in the bottom panel; unflipped.
Frame tradingFrame();
// The bottom panel of a Trading screen: black, the title and the buttons'
// labels in white at 18 pixels.
void drawTradingPanel(const char* title, int titleX, const Buttons& buttons);
// Trading's counts stand 5 pixels further right below 10.
int countX(int count, int x);

#pragma once
// The column right of the map (title, year, phase, Save and Quit, the two
// rankings and the key of item icons with the panel player's stock) and the
// turn-order column at the left of the bottom panel.

// The players' pictures in turn order, down the left of the bottom panel.
int drawPlayerOrder();
// The highlight frame over that player's place in the turn order; nothing
// for -1 or an unknown index.
int drawPlayerHighlight(int playerIndex);
// The right-hand panel; playerIndex is the player whose stock the key shows,
// -1 for none. Also brings both rankings up to date.
int drawStatusPanel(int playerIndex);

// The rankings by territories and by cities. Each pass gives the players
// positions 1 to N by count, most first; players with equal counts keep the
// order their positions already had, and no two players share a position.
int rankByTerritories();
int rankByCities();

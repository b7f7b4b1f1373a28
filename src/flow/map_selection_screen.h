#pragma once
// The second screen of a new game: the maps named in the map list, each
// shown on the board when clicked and taken with "Use this map?".

#include <string>

#include "screens/buttons.h"
#include "screens/yes_no_question.h"

class TMapSelect;

// What selectMap hands back.
constexpr int kMapAccepted = 0;
// The map list is missing or names no map; the player has been told and the
// new game goes back to the main menu.
constexpr int kMapListUnusable = 1;

// Runs the screen over the map list file `listPath` ("mapFiles.map"). Only
// its first line counts: each name followed by "," is a map, stored in the
// file of that name followed by ".map"; at most 35 are shown. A map that map
// loading refuses, or one with fewer territories than the players that
// gameInfo counts, is reported on the screen and the list comes back.
// kMapAccepted: the accepted map is loaded in tileGrid, boatMoveGrid and
// gameInfo.territories, and gameInfo.mapSelected holds its name.
// kMapListUnusable: nothing was loaded.
int selectMap(const std::string& listPath);

// Where a name of the list is clicked, around the name as drawn.
Box mapEntryBox(const TMapSelect& entry);

// "Use this map?", asked over the map clicked in the list.
YesNoQuestion useThisMapQuestion();

// The notice for a map with fewer territories than the game has players: it
// could not be won, a player would own nothing, and a game saved on it could
// not be loaded again.
inline constexpr const char* kMapTooFewTerritories = "This map has fewer territories than players";

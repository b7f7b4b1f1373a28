#pragma once
// The first screen of a new game: number of players, the computer's
// difficulty (games for one person only), resource abundance and the cities
// needed to win.

#include "screens/buttons.h"

// Runs the screen from the entry values (one player against the computer,
// easy, high resources, six cities) until "Exit To Map Selection" is
// clicked, and leaves the choices in gameInfo: players, compPlayers,
// difficulty, resourceAbundance and cities. Returns 0.
int gameSetup();

// Where each choice is clicked: 1 to 4 players, difficulty 1 (Easy) to 3
// (Hard), resources 1 (Low) to 3 (High), 3 to 8 cities.
Box playersBox(int players);
Box difficultyBox(int difficulty);
Box resourcesBox(int abundance);
Box citiesBox(int cities);
Box exitToMapSelectionBox();

#pragma once
// The first screen of a new game: number of players, the computer's
// difficulty (games for one person only), resource abundance and the cities
// needed to win.

// Runs the screen from the entry values (one player against the computer,
// easy, high resources, six cities) until "Exit To Map Selection" is
// clicked, and leaves the choices in gameInfo: players, compPlayers,
// difficulty, resourceAbundance and cities. Returns 0.
int gameSetup();

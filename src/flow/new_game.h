#pragma once
// Setting up a new game after Start Game: the set-up screens from Game Setup
// to the claiming of the territories.

// Returns true when a game stands ready for the year loop, false to go back
// to the main menu.
bool newGameSetup();

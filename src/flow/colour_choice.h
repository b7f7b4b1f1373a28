#pragma once
// The players of a new game and their colours: each human player picks one
// of five squares under the map; the computer opponent is always orange.

// Creates the players (in a game for one person the computer as player 0
// and the human as player 1), lets every human pick a colour that nobody has
// taken yet, and makes the other player the computer.
int pickColours();

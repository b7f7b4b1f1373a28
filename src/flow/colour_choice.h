#pragma once
// The players of a new game and their colours: each human player picks one
// of five squares under the map; the computer opponent is always orange.

// Creates the players (in a game for one person the computer as player 0
// and the human as player 1), lets every human pick a colour that nobody has
// taken yet, and makes the other player the computer.

#include <string>

#include "screens/buttons.h"

class Tplayer;

int pickColours();

// "Player <number> Pick Your Colour:", the prompt of each person's choice.
std::string colourPrompt(const Tplayer& player);

// The squares under the map, left to right, and the colour each gives.
inline constexpr int kColourSquareCount = 5;
Box colourSquareBox(int k);
const char* colourSquareName(int k);

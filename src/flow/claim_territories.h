#pragma once
// The last step of a new game: the players take the territories one at a
// time, in player-list order, until every territory is owned. People click a
// territory and confirm it; the computer scores the free ones and takes the
// best (computer_claim.h).

#include <string>

#include "screens/yes_no_question.h"

class Tplayer;
class Tterritory;

// "player <number> select a territory", the prompt of a person's turn.
std::string claimPrompt(const Tplayer& player);
// "Select this Territory?", asked over the territory a person clicked.
YesNoQuestion claimQuestion();

// Runs the claiming until every territory is owned. The pointer starts at
// (300, 300). A confirmed quit clears the game and leaves for the main menu
// instead of returning.
int pickTerritories();

// Claims every unowned territory, in territory number order, for the first
// player in the player list who is not human. No blink, no wait, no sound.
int giveRemainingTerritories();

// The territory becomes the player's: its owner and colour, the player's
// territory count (and grazing count for a pasture), and its tiles painted.
void claimTerritory(Tterritory& territory, Tplayer& player);

// Territories that nobody owns yet.
int unownedTerritories();

#pragma once
// The Production phase of a year: every alive player in turn collects what
// its resources yield and its pastures breed, each unit shown by a flash of
// its territory, a beep and the production panel.

#include <string>

class Tplayer;

// Runs the whole phase for every player who takes part in it. Reads no
// input. Returns 0.
int productionPhase();

// Flashes a territory for 850 ms with the message lines in (r, g, b) and the
// status panel of playerIndex, then repaints its land in `colour` and draws
// one plain production frame. Returns 0.
int flashTerritory(int territoryIndex, int r, int g, int b, const std::string& colour, int playerIndex);

// One flipped frame of the player's production turn.
void drawProductionFrame(const Tplayer& player);

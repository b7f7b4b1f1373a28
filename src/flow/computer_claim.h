#pragma once
// The computer's turn while the territories are claimed: it scores every
// free territory on a score sheet, takes the best, and lets it blink for a
// moment; on Medium and Hard it takes all that remain once few are left.

#include <memory>

#include "model/computer_territory_picker.h"

class Tplayer;

// One turn of the computer player. Returns true when it took every remaining
// territory, which ends the claiming. It hands over only once every player
// holds a territory; until then it claims one at a time.
bool computerClaimTurn(Tplayer& computer);

// Whether the computer takes all that remain instead of choosing one: on
// Hard with at most 7 free, on Medium with at most 4, never on Easy.
bool handsOverRemaining(int difficulty, int unowned);

// Fills one score sheet per unowned territory, in territory number order:
// resource value, plus the neighbours the computer (player 0) owns, minus
// those the human (player 1) owns. The sheets stay in pickerList until
// discardScoreSheets (model/computer_territory_picker.h).
int scoreUnownedTerritories();

// The first sheet with the highest overall score, so equal scores go to the
// lower territory number. nullptr when there are no sheets.
std::shared_ptr<TComputerTerritoryPicker> bestScoreSheet();

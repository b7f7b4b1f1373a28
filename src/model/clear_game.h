#pragma once
// Emptying the game in progress, so that the next one starts from nothing.

// Empties the game: message lines, settings, and every player, territory,
// tile and boat-move counter, along with the grid and array cells that held
// them. The records, the event texts and the other lists stay.
int clearGame();

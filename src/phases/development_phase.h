#pragma once
// The Development phase of a year: in turn order every player places the
// stockpile (in the first year, and after it was captured) or builds.

// Runs the whole phase for every alive player. Returns 0; a player who quits
// leaves the game from inside it.
int developmentPhase();

#pragma once
// The Conquest phase of a year.

// Runs the whole phase for every player who takes part in it.
int conquestPhase();

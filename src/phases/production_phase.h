#pragma once
// The Production phase of a year.

// Runs the whole phase for every player who takes part in it.
int productionPhase();

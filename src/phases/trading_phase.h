#pragma once
// The Trading phase of a year.

// Runs the whole phase for every player who takes part in it.
int tradingPhase();

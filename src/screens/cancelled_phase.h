#pragma once
// A random event that calls off the Production, Trading or Shipment phase.

#include "model/game_info.h"

// Draws one of the ten events, sounds the refusal beep and shows
// "<event> prevents <phase>!" in the message box for 2500 ms. phase is
// Production, Trading or Shipment. The caller then leaves the phase without
// starting its music. Returns the event's position (0 to 9).
int showPhaseCancelled(YearPhase phase);

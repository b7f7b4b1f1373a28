#pragma once
// A random event that calls off the Production, Trading or Shipment phase.

// Draws one of the ten events, sounds the refusal beep and shows
// "<event> prevents <phase>!" in the message box for 2500 ms. phase is 2
// (Production), 3 (Trading) or 4 (Shipment). The caller then leaves the
// phase without starting its music. Returns the event's position (0 to 9).
int showPhaseCancelled(int phase);

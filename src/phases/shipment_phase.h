#pragma once
// The Shipment phase of a year.

// Runs the whole phase for every player who takes part in it.
int shipmentPhase();

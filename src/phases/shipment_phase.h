#pragma once
// The Shipment phase of a year: unless an event calls it off, each person
// still in the game may move one horse, weapon or boat, or move the
// stockpile, then ends the turn. The computer ships nothing.

#include "screens/buttons.h"

inline constexpr const char* kShipmentTitle = "Shipment";
inline constexpr const char* kShipWhatTitle = "Ship What?";

// Runs the whole phase. Returns 0.
int shipmentPhase();

// The "Ship What?" menu: 1 once a horse, weapon or boat was moved, 0 after
// Cancel. A move that was cancelled or could not be made keeps it open.
int shipWhat(int playerIndex);

// The turn panel's buttons and the menu's, in these orders.
enum TurnButton { kMakeAShipment, kMoveStockPile, kEndShipment };
Buttons turnButtons();
enum ShipWhatButton { kShipWhatHorse, kShipWhatWeapon, kShipWhatBoat, kShipWhatCancel };
Buttons shipWhatButtons();

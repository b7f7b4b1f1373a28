#pragma once
// "Place Your Boat": a person puts a boat in a free port of one of their
// territories, either a boat just built (Development) or one being shipped
// (Shipment), which must first be able to sail there.

#include <string>

inline constexpr const char* kPlaceBoatPrompt = "Place Your Boat";
// The two messages of a territory the boat cannot go to.
inline constexpr const char* kNoAvailablePorts = "No Available Ports";
inline constexpr const char* kBoatCantGetThere = "Boat can't get there";

// What the screen does with the boat.
inline constexpr int kShipBoat = 0;
inline constexpr int kBuildBoat = 1;

// Runs the screen for player playerIndex (r, g, b the colour of the message
// lines, colour the name of the player's land pictures). The boat goes to
// the first free port of the territory the player confirms, not to the tile
// clicked.
//
// kBuildBoat: the new boat is only placed; the caller counts and pays.
// kShipBoat: the boat taken off shipment.bOrigTileX, bOrigTileY sails to the
// chosen territory first (up to four walks; "Boat can't get there" when none
// arrives), and its load (shipment.bWeaponPickedUp, horsePickedUp) is set
// down there, or lost with the player's count when the territory already
// holds one. After Cancel the caller puts the boat back.
//
// Returns 1 when the boat was placed, 0 after Cancel.
int placeBoat(int playerIndex, int r, int g, int b, const std::string& colour, int mode);

#pragma once
// The screens on which a person puts the stockpile, a new weapon or a new
// city on one of their territories. They only place: the caller counts the
// item, pays for it and plays the city music.

#include <string>

inline constexpr const char* kLocateStockpilePrompt = "Locate Your Stockpile";
inline constexpr const char* kLocateWeaponPrompt = "Locate Weapon";
inline constexpr const char* kLocateCityPrompt = "Locate City";

// "Locate Your Stockpile": the stockpile goes on the territory the player
// confirms; there is no Cancel. r, g, b colour the message lines, colour
// names the player's land pictures. A player without territories has nowhere
// to put it, and the screen returns at once. Returns 0.
int humanPlaceStockPile(int playerIndex, int r, int g, int b, const std::string& colour);

class Tplayer;

// "Move StockPile" of the Shipment and Conquest turns: the player's stockpile
// leaves the map and goes where the player puts it anew.
void moveStockPile(const Tplayer& player);

// "Locate Weapon": a weapon on an own territory without one. 1 when placed,
// 0 after Cancel.
int humanPlaceWeapon(int playerIndex, int r, int g, int b, const std::string& colour);

// "Locate City": a city on an own territory without one, with its doubling.
// 1 when built, 0 after Cancel.
int humanPlaceCity(int playerIndex, int r, int g, int b, const std::string& colour);

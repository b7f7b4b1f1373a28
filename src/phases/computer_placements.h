#pragma once
// Where the computer puts what it has bought in the Development phase: its
// stockpile, a city, a weapon, a boat. Each chooser scores every candidate
// territory of the computer (player 0) on a score sheet, as if the person
// (player 1) attacked it, lets the best one blink for a moment under its
// message, and places the item there. Ties go to the lower territory number.

inline constexpr const char* kComputerPlacingStockPile = "Computer Placing StockPile . . .";
inline constexpr const char* kComputerPlacingCity = "Computer Placing a City . . .";
inline constexpr const char* kComputerPlacingWeapon = "Computer Placing a Weapon . . .";
inline constexpr const char* kComputerPlacingBoat = "Computer Placing a Boat . . .";

// The stockpile goes where it is best defended and has own neighbours
// (highest score). Moves nothing else and counts nothing.
int compPlaceStockPile();
// The city goes on the richest territory without a city, with own
// neighbours to double (highest score); counts the city and plays the city
// music.
int compPlaceCity();
// The weapon goes where a territory without one is weakest (lowest score);
// counts the weapon.
int compPlaceWeapon();
// The boat goes to the first free port of the weakest coastal territory
// (lowest score); counts the boat.
int compPlaceBoat();
// Each returns 0, and returns at once, placing nothing, when the computer has
// no territory that could take the item.

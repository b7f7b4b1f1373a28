#pragma once
// Moving a weapon one step over land: into a bordering territory of the
// player's own in the Shipment phase, or into the attacked territory when it
// is brought to an attack.

#include "screens/buttons.h"

inline constexpr const char* kSelectWeaponToShip = "Select a Weapon to ship";
inline constexpr const char* kSelectWeaponToBring = "Select a Weapon to Bring";
inline constexpr const char* kMoveYourWeaponTo = "Move Your Weapon To?";
inline constexpr const char* kWeaponCantReach = "Weapon can't reach there";

// The destination screen's Cancel box: it stops 10 pixels short of the
// other shipment screens' Cancel boxes.
Box weaponDestinationCancelBox();

// The player clicks one of their weapons. With target kShipmentTarget the
// destination screen follows: 1 moved, 0 cancelled or out of reach (the
// weapon back on its territory). With the attacked territory's index it is
// brought there at once: 1 brought (shipment and moves stay filled for the
// attack planning), -1 out of reach, 0 cancelled while choosing.
int moveWeapon(int playerIndex, int target);

#pragma once
// Moving a boat over water with the weapon and the horse of its territory
// aboard if the player wants them: to a free port of another of the player's
// territories in the Shipment phase ("Place Your Boat" ends the move), or
// next to an attacked territory when it is brought to an attack.

#include <string>

#include "screens/yes_no_question.h"

inline constexpr const char* kSelectBoatToShip = "Select a Boat to ship";
inline constexpr const char* kSelectBoatToBring = "Select a Boat to bring";
inline constexpr const char* kSelectThisBoat = "Select this Boat?";
inline constexpr const char* kBoatHighlightImage = "incbin::boatHighlight.png";

// The player clicks a territory of theirs with boats, picks one of its boats
// and answers the load questions. With target kShipmentTarget: 1 when the
// boat was placed on the chosen territory, 0 when cancelled (the boat and its
// load back home). With the attacked territory's index: 1 when the boat got
// next to it (shipment and moves stay filled for the attack planning), -1
// when it cannot sail there, 0 when cancelled or the territory has no free
// port.
int moveBoat(int playerIndex, int target);

// Takes one boat of territory territoryIndex (map character fileIdentifier,
// boatCount boats) off the map. The player is offered the boats in scan
// order with "Select this Boat?" over playerIndex's panel until one is
// chosen; the last one is taken without asking. autoPick takes the first
// boat at once and leaves shipment alone (the computer's attack). Returns 1
// when it took a boat, 0 when the map showed none for the territory to take
// (its count disagreed).
int pickBoat(int territoryIndex, int boatCount, int playerIndex, const std::string& fileIdentifier, int autoPick);

// "Select this Boat?" as pickBoat asks it.
YesNoQuestion selectThisBoatQuestion();

#pragma once
// Bringing one unit to a planned attack: the "Forces" menu hands the chosen
// kind of unit to its move (a horse over land, a weapon from a bordering
// territory, a boat over water with its load), then adds to the attack what
// the unit brings that the count of bordering territories has not counted.

#include "screens/buttons.h"

class Tplayer;

// The menu's choices, in this order; each is offered only when the attacker
// owns a unit of its kind.
enum ForcesButton { kForcesHorse, kForcesWeapon, kForcesBoat, kForcesCancel };
Buttons forcesButtons(const Tplayer& attacker);

// The "Forces" menu for the attack planned in fight. Returns the move's
// result: 1 brought, -1 the unit cannot reach the target, 0 Cancel or
// nothing brought.
int bringForces(int playerIndex);

// A boat whose home borders the target brought a horse and a weapon that the
// bordering count had already given the attack: their strength comes off
// again (the boat's own point stays). Returns 0.
int correctBoatForces();

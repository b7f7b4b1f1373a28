#pragma once
// A person's attack from its target to its outcome: "Attack Where?" picks
// the target on the map, then the planning panel shows both sides'
// strengths and the undecided allies, and offers Bring Forces, the allies'
// screens, Attack and Replan.

#include "model/point.h"
#include "screens/buttons.h"

class Tfight;
class Tplayer;
class Tterritory;

inline constexpr const char* kAttackWherePrompt = "Attack Where?";
inline constexpr const char* kJoiningAttack = "Joining Attack";
inline constexpr const char* kUnitCantReach = "The unit can't reach there";

// "Cancel" under the map on "Attack Where?".
Box attackWhereCancelBox();

// "Attack Where?" for the player's attack number attackNumber (1 or 2): a
// click on another player's territory plans an attack on it; the player's
// own land is refused with the beep. Returns 0 after Cancel, otherwise the
// outcome of the attack made (1 success, 2 repulsed). Replan leads back to
// the choice of target.
int attackWhere(int playerIndex, int attackNumber);

// The planning panel for the attack set up in fight with its strengths
// counted. Returns the outcome of the attack (1 or 2), or 0 for Replan,
// which first gives back every unit brought.
int planAttack();

// The planning panel's actions, in the order a click tests them.
enum PlanningButton { kBringForcesButton, kAttackButton, kAlly1Button, kAlly2Button, kReplanButton };
// The panel's actions as they stand for the attack in fight: which are
// offered, and in whose colour.
Buttons planningButtons(const Tfight& fight, const Tplayer& attacker);

// Every ally with a player has chosen a side, the attack has some strength,
// and the attacker borders the target or has brought a unit to it.
bool attackReady(const Tfight& fight);
// Something may still be brought: nothing brought yet for this attack, and
// the attacker owns a horse, a weapon or a boat.
bool canBringForces(const Tfight& fight, const Tplayer& attacker);

// Replan's undoing of a brought unit: the horse, the weapon, or the boat
// with its load back on their home territory and in the attacker's counts,
// and whatever was set down on the target taken off it. Leaves shipment and
// moves reset.
void takeBackBroughtForces(Tplayer& attacker);

// Where the pointer waits on the planning panel, and where it goes after
// Replan.
TPoint planningPointer();
TPoint attackWherePointer();

#pragma once
// What the horse, the weapon and the boat moves have in common, whether a
// unit is shipped in the Shipment phase or brought to an attack: the screen
// on which the unit is chosen, the load questions, and the ways a move ends.
//
// A move keeps the unit in hand in `shipment` and the route in `moves`.
// Every ending resets both, except a unit brought to an attack, which the
// attack planning still needs.

#include <functional>
#include <string>

#include "screens/buttons.h"
#include "screens/frame.h"
#include "screens/own_panel.h"
#include "screens/territory_pick.h"
#include "screens/yes_no_question.h"

class Tplayer;
class Tterritory;

// The target of a move in the Shipment phase: no territory is attacked.
inline constexpr int kShipmentTarget = -1;

// The Shipment screens that draw their own bottom panel (the turn, "Ship
// What?", the horse's stop): the panel tinted in the player's colour, the
// title at (titleX, 485), the labels outlined in the player's colour.
OwnPanel shipmentPanel(const Tplayer& player, const std::string& title, int titleX);
// Their frame, under the panel: no message lines, the player's status panel.
Frame shipmentFrame(const Tplayer& player);

// The unit choosing screen's Cancel box, under its "Cancel" label.
Box unitChoiceCancelBox();

// A frame of a move: the message lines in the player's colour at textX, the
// player's status panel.
Frame moveFrame(const Tplayer& player, int textX);

// The screen on which the player clicks the unit to move: `prompt` and
// "Cancel" (the caller has put the pointer in the map first). The judge says
// which territories hold a unit the player may take. Territory nullptr on
// Cancel.
TerritoryPick chooseUnit(const Tplayer& player, const std::string& prompt,
                         std::function<PickVerdict(Tterritory&)> judge);

// Notes in `shipment` where the unit in hand comes from and whose it is.
void recordOrigin(const Tterritory& origin, int playerIndex);

// The screen on which the player clicks where the unit in hand goes: `prompt`
// and "Cancel" (in cancelBox) a little left of the choosing screen's. The
// judge says which territories may take it. Territory nullptr on Cancel.
TerritoryPick chooseDestination(const Tplayer& player, const std::string& prompt, const Box& cancelBox,
                                std::function<PickVerdict(Tterritory&)> judge);

// The load questions asked about a territory's weapon and horse once its
// horse or boat is in hand. The labels are drawn 10 pixels left of their
// boxes, and the pointer goes back where it was once answered.
YesNoQuestion pickUpWeaponQuestion();
YesNoQuestion pickUpHorseQuestion();
// Asks one of them over the player's frame, without the choosing screen's
// lines; true for Yes.
bool askToLoad(const YesNoQuestion& question, const Tplayer& player);

// Ends a move that leaves nothing in hand: the message lines cleared, moves
// and shipment reset.
void endShipment();

// A unit brought to an attack on `target`: set down there when the target
// has none of its kind yet (the fight notes it as added, for a repulse or
// Replan to take off again); either way the player owns it no longer, and
// it fights for the attack from where it was brought.
void bringOnto(Tterritory& target, const std::string& kind, Tplayer& player);

// A destination out of the unit's reach: the refusal beep and `message` in
// the message box for 1500 ms.
void refuseUnreachable(const Tplayer& player, const std::string& message, int length);

// A unit has arrived on one of the player's territories: the territory shown
// in the player's colour again (a question may have highlighted it) and one
// frame drawn.
void showArrival(const Tplayer& player, const Tterritory& destination);

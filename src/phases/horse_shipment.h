#pragma once
// Moving a horse over the player's own land, optionally with the weapon of
// its territory: up to two steps in the Shipment phase, with a stop after the
// first where the player may stop, load the weapon found there, or move on;
// or brought straight to an attacked territory.

#include "screens/buttons.h"

inline constexpr const char* kSelectHorseToShip = "Select a Horse to ship";
inline constexpr const char* kSelectHorseToBring = "Select a Horse to Bring";
inline constexpr const char* kMoveYourHorseTo = "Move Your Horse To?";
inline constexpr const char* kHorseCantReach = "Horse can't reach there";

// The player clicks one of their horses (loading its territory's weapon if
// asked), then, with target kShipmentTarget, moves it (moveHorse): 1 moved,
// 0 cancelled or out of reach. With the attacked territory's index as target
// it is brought there (bringHorse): 1 brought, -1 out of reach, 0 cancelled
// while choosing.
int selectHorse(int playerIndex, int target);

// The destination screen of a horse in hand, (mouseX, mouseY) being where it
// was clicked. 1 when the horse was set down (at its destination or, after a
// stop, wherever the move ended), 0 when cancelled or out of reach; every
// unit in hand is then back where it started.
int moveHorse(int playerIndex, int mouseX, int mouseY);

// What the player did at the first stop of a two-step move.
enum class StopChoice {
    Stopped,    // the horse stays at the stop
    Cancelled,  // the whole move is called off
    MovedOn,    // the second step ran and ended the move
};
struct StopOutcome {
    StopChoice choice = StopChoice::Stopped;
    // With MovedOn: the second step's result, which is the move's.
    int secondStep = 0;
};

// The stop screen after a first step onto territoryIndex.
StopOutcome stopOrMoveOn(int territoryIndex, int playerIndex, int mouseX, int mouseY);

// The horse in hand brought to the attacked territory `target`: 1 when it
// could get there over the player's land (shipment and moves then stay
// filled for the attack planning), -1 when not (every unit back).
int bringHorse(int playerIndex, int target);

// The destination screen's Cancel box, under its "Cancel" label.
Box horseDestinationCancelBox();

// The stop screen's buttons, in this order.
enum StopButton { kStopHere, kMoveOn, kPickUpWeapon, kStopCancel };
Buttons stopScreenButtons();

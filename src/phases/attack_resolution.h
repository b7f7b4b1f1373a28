#pragma once
// How an attack is decided and what it does to the board. The player's attack
// (resolveAttack) and the computer's attack share the suspense, the luck, the
// result texts and both outcomes; each brings its own strengths, and each
// takes back its own brought units on a repulse.

#include <functional>
#include <string>

struct Frame;
class Tterritory;

// The outcomes as the Conquest phase counts them.
inline constexpr int kAttackSucceeded = 1;
inline constexpr int kAttackRepulsed = 2;

// Decides the attack planned in fight: the suspense, both sides' luck, then
// the success or the repulse with the loss of the brought units. Leaves the
// result text and the loot and elimination flags in fight. Returns
// kAttackSucceeded or kAttackRepulsed.
int resolveAttack();

// Every territory of the player that holds no city loses its doubling and
// gets its resource's normal icon back. Returns 0.
int resetDoubledResources(int playerIndex);
// Every city of the player, in territory-list order, doubles the player's
// territories around it again (and shows on its tiles). Returns 0.
int reapplyCityDoubling(int playerIndex);

// Takes off the target what bringing set down on it for this attack (the
// fight's added flags): the weapon, the horse, and the boat in the port
// where it lay. Units brought where the target already held one were never
// set down.
void takeBroughtUnitsOffTarget(Tterritory& target);

// ---- the pieces both attacks are made of

// "Attack is " in message line 1, the war sound, then 5000 ms of frames
// gaining " ." every half second while the target blinks. `frame` gives the
// colours, the text offset and the side panel; when overFrame is given each
// pass draws the frame unflipped, then overFrame, then flips. The message
// lines are empty afterwards.
void showAttackSuspense(const Frame& frame, const std::function<void()>& overFrame = {});

// The luck range of the year: half the year, rounded up.
int luckRange(int year);
// Draws the attacker's luck, then the defender's, each from 0 to the year's
// range; true when the attack holds (a tie goes to the attacker).
bool attackHolds(int attackScore, int defendScore);

// "Attack is Successful" with one "!" for each point the defence led by, or
// "Attack is Repulsed" with one "!" for each point the attack led by.
std::string attackResultText(bool succeeded, int attackScore, int defendScore);

// The target passes to the attacker: the victory sound, its land in the
// attacker's colour, the territory counts (and the defender's elimination),
// its city with the doubling rebuilt on both sides, the defender's stockpile
// looted, and its boats, horse and weapon added to the attacker's counts.
// Sets fight's result text, stockPileLooted and defenderEliminated. Returns
// kAttackSucceeded.
int attackSucceeds(int territoryIndex, int attackerIndex, int defenderIndex, int attackScore, int defendScore);

// The target stays the defender's: the defeat sound, its land back in the
// defender's colour and fight's result text. The caller takes away what it
// brought. Returns kAttackRepulsed.
int attackRepulsed(int territoryIndex, int defenderIndex, int attackScore, int defendScore);

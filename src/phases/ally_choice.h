#pragma once
// The allies' screen: a third party whose land borders the target declares
// for the attacker, for the defender or for neither, at the shared screen,
// before the attack may go ahead.

#include <string>

#include "screens/buttons.h"

class Tfight;

// The sides an ally may take, as the attack record keeps them ("" while the
// ally has not chosen).
inline constexpr const char* kAllyAttacker = "Attacker";
inline constexpr const char* kAllyNeutral = "Neutral";
inline constexpr const char* kAllyDefender = "Defender";

// The three choices of the screen, in this order.
enum AllyChoiceButton { kAllyAttackerButton, kAllyNeutralButton, kAllyDefenderButton };
Buttons allyChoiceButtons();

// "Ally #n" over the blinking target, in ally n's colour: the player clicks
// one of the three choices (no Cancel; clicks elsewhere do nothing). The
// side goes into the attack record, and the ally's strength onto the side
// it joins. Returns 0; at once when ally n has no player.
int chooseAllySide(int n);

// What ally n adds to the side it joins: its bordering territories, horses
// and cities, and three for each weapon.
int allyStrength(const Tfight& fight, int n);
// The side ally n chose, "" while it has not.
const std::string& allySide(const Tfight& fight, int n);
// Ally n's player, -1 for none.
int allyPlayer(const Tfight& fight, int n);

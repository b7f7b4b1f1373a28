#pragma once
// A person's Development turn after the first year: the menu in the bottom
// panel with Weapon, City, Boat and End Development, the gold question when
// both prices can be paid, the locate screens, and paying once something has
// been placed. Save and Quit work while the menu waits.

#include "phases/development_prices.h"
#include "screens/buttons.h"
#include "screens/yes_no_question.h"

class Tplayer;

inline constexpr const char* kEndDevelopment = "End Development";

// The menu's buttons, in this order.
enum DevelopmentButton { kWeaponButton, kCityButton, kBoatButton, kEndDevelopmentButton };
// The table with every button active; the menu hides those the player
// cannot pay for.
Buttons developmentButtons();

// "Use Gold to build the weapon?" and its kind, asked when both prices can
// be paid; the pointer starts on No.
YesNoQuestion goldQuestion(DevelopmentItem item);

// Runs the menu until the player ends the turn.
void developmentMenu(Tplayer& player);

#pragma once
// The screens on which a player picks a territory on the map: where the
// stockpile, a weapon, a city or a boat goes, which horse, weapon or boat to
// ship and where to, which horse changes hands, what to attack. Each shows a
// prompt (and, on most, "Cancel") in the message lines over the player's
// frame, and waits for a map click that the screen accepts.

#include <functional>
#include <memory>
#include <string>

#include "model/point.h"
#include "screens/buttons.h"
#include "screens/frame.h"

class Tterritory;

// What the screen makes of a click on a territory.
enum class PickVerdict {
    Take,    // the territory is picked
    Refuse,  // the refusal beep, and the screen waits on
    Ignore,  // nothing at all
};

struct TerritoryPickScreen {
    // Message line 1.
    std::string prompt = "";
    // "Cancel" in message line 6, answering clicks in cancelBox.
    bool cancel = false;
    Box cancelBox = {};
    // The screen's frame: its colour, text offset and status panel.
    Frame frame = {};
    // Asked for every territory clicked on the map; water is never asked.
    std::function<PickVerdict(Tterritory&)> judge;
};

struct TerritoryPick {
    // nullptr when the player chose Cancel.
    std::shared_ptr<Tterritory> territory;
    // Where the picking click was made.
    TPoint clickedAt;
};

// Drops the input given before the screen showed, puts the prompt (and
// "Cancel") in the message lines, then draws the
// screen's frame pass after pass until a map click is taken or Cancel is
// clicked. A click below the map counts only in the Cancel box; the hand
// shows over it. The message lines are left as they are; the pointer is not
// moved.
TerritoryPick pickTerritory(const TerritoryPickScreen& screen);

// The prompt and "Cancel" again, after a question or a message took the
// message lines.
void setPickLines(const TerritoryPickScreen& screen);

#pragma once
// What the screens that put something on one of the player's territories
// share (the stockpile, a weapon, a city, a boat): the prompt over the
// player's frame, a map click the screen accepts, "Select this Territory?"
// over the blinking territory, and the territory repainted in the player's
// colour once the question is answered.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/rgb.h"
#include "screens/buttons.h"
#include "screens/territory_pick.h"
#include "screens/yes_no_question.h"

class Tplayer;
class Tterritory;

// Whose screen it is: the player's index, the colour of the message lines and
// the colour name of the player's land pictures.
struct LocatingPlayer {
    int index = 0;
    Rgb colour = kWhite;
    std::string colourName = "";
};
LocatingPlayer locatingPlayer(const Tplayer& player);

struct LocateScreen {
    std::string prompt = "";
    bool cancel = true;
    // Asked for every own or foreign territory clicked.
    std::function<PickVerdict(Tterritory&)> judge;
    // Between an accepted click and the question; false keeps the screen
    // waiting (it has told the player why).
    std::function<bool(Tterritory&)> beforeQuestion = {};
    // After a No, once the territory is repainted.
    std::function<void()> afterNo = {};
    // The prompt's x offset and the question, where the screen has its own
    // (the traded horse's); otherwise those of the locate screens.
    std::optional<int> textX = std::nullopt;
    std::optional<YesNoQuestion> question = std::nullopt;
};

// The screens' Cancel, below the map at the right.
Box locateCancelBox();
// "Select this Territory?" as the locate screens ask it.
YesNoQuestion locateQuestion();
// The player's frame of a locate screen: the message lines in the player's
// colour, the player's status panel.
Frame locateFrame(const LocatingPlayer& player);

// Where the pointer is put when a locate screen opens, and where a screen
// with Cancel leaves it, over the Development menu.
void pointerToLocateStart();
void pointerToDevelopmentMenu();

// Runs the screen until the player answers Yes about a territory (returned,
// with the pointer back where the player clicked it and the message lines
// cleared) or clicks Cancel (nullptr, the message lines cleared).
std::shared_ptr<Tterritory> locateTerritory(const LocatingPlayer& player, const LocateScreen& screen);

// The territory back in the player's colour (the blink left half its tiles
// highlighted), then one frame without message lines.
void showPlaced(const LocatingPlayer& player, const Tterritory& territory);

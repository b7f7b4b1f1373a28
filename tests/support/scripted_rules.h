#pragma once
// What the scripted player's screen tables are made of. Each family of
// screens (the set-up, each year phase) keeps its own table in its own file;
// screenTables() lists them in the order they are tried, and a screen's rule
// says how the screen is known and what the player does there.

#include <functional>
#include <string>
#include <vector>

#include "model/point.h"
#include "screens/buttons.h"
#include "screens/yes_no_question.h"
#include "support/scripted_player.h"

// What the player keeps between two looks. A table that needs to remember
// something between looks adds it here.
struct ScriptedPlayer::State {
    // The main menu draws no text: it is known by its music, which starts
    // each visit, and left once the chosen button's beep has sounded.
    bool followsMenu = false;
    int menuVisits = 0;
    bool atMainMenu = false;
    int menuChoice = -1;
    std::int64_t menuClickedAt = -1;
    // Game Setup, reached by Start Game: the choices wanted, made one click
    // a frame.
    bool inGameSetup = false;
    bool setupPlanned = false;
    int players = 1, difficulty = 1, resources = 3, cities = 6;
    // The screen and what it showed when the player last acted, and the
    // frame. It acts again once something else has shown, or once the same
    // showing is still there two frames later: a loop that reads its input
    // every pass has taken the answer by then, so this is the same question
    // asked again.
    std::string actedOn;
    int actedAtFrame = 0;
    // Whose prompt is up, and the territory the last claim click was on.
    int promptPlayer = -1;
    int claimClicked = -1;
    // The player whose turn a phase's screens are for, as the phase tables
    // follow the turn order; -1 between turns. The Development table: the
    // people still to take their turn, in turn order (the first is on), and
    // the phase's music plays counted so far, a new play being a new phase.
    int turnPlayer = -1;
    std::vector<int> developmentTurns;
    int developmentPhases = 0;
    // The locate screens: the territory clicked last, until a question about
    // it is answered; the screen's prompt; the destinations a shipped boat
    // could not reach on this showing.
    int locateClicked = -1;
    std::string locatePrompt;
    std::vector<int> boatUnreachable;
    // Trading: Select Traders is up (it looks like the Trading screen until
    // someone is picked), and who composes on the trade screen (1 or 2; 3
    // once both confirmed, 0 when no trade is open). A click on these
    // panels shows on the flip after it is read, which may still be the
    // old screen's last; the frame of the last click tells when the screen
    // can be judged again. The territory the traded horse's last click was
    // on.
    bool selectingTraders = false;
    int tradeStep = 0;
    int tradingClickedAt = -10;
    int horseClicked = -1;
    // The Shipment turn: whether "Make a Shipment" was tried, the units
    // tried on "Ship What?", and where a horse stands after its first step
    // (-1 before).
    bool shipmentTried = false;
    std::vector<int> unitsTried;
    int horseStop = -1;
    // The Conquest turn being played: whose it is (-1 between turns), the
    // attack number its panel offers (3 when none), the targets planned for
    // that attack, and whether "Attack Where?" was cancelled, which ends it.
    int conquestPlayer = -1;
    int attackNumber = 0;
    std::vector<int> targetsPlanned;
    bool attackCancelled = false;
};

// Each screen: how it is known, whether the player acts once a showing (the
// others act on every frame until they are done), and what it does.
struct ScreenRule {
    Screen screen;
    bool (*showing)(ScriptedPlayer&);
    bool oncePerShowing;
    void (*act)(ScriptedPlayer&);
};

using ScreenRules = std::vector<ScreenRule>;

// The tables in the order they are tried; the first rule whose screen is
// showing acts.
const std::vector<std::reference_wrapper<const ScreenRules>>& screenTables();

// The menus, the set-up of a new game, the claiming, the year message, the
// quit question and the victory.
const ScreenRules& setUpScreens();
// The Trading phase: its screen, Select Traders, the trade screen and the
// traded horse's two map screens.
const ScreenRules& tradingScreens();

// The Development phase's screens: the locate screens, Place Your Boat, the
// gold questions and the menu.
const ScreenRules& developmentScreens();

// The Conquest turn, "Attack Where?", the planning panel, the Forces menu and
// the allies' screen.
const ScreenRules& conquestScreens();

// The Shipment turn, "Ship What?", the horse, weapon and boat moves' screens
// and their questions.
const ScreenRules& shipmentScreens();

// The player in whose colour the last frame drew `title` (its black outline
// aside): whose turn a panel is for. -1 when the frame drew it for nobody.
int playerOfTitle(const std::string& title);
// Territories a and b share a tile edge over land.
bool touches(int a, int b);

// Clicks for the tables: the middle of a box, a point, and an answer to a
// Yes/No question decided through the player (Yes offered first).
void clickIn(const Box& box);
void clickAt(const TPoint& point);
int answerYesNo(ScriptedPlayer& p, Screen screen, const YesNoQuestion& question, int subject = -1);

#pragma once
// A scripted player for whole-game tests. At every flip it recognises the
// screen from what the game shows (the game's own prompts and questions),
// asks a decision of the test where the screen needs one (by default the
// first legal choice) and clicks or types where the game's own layout puts
// that choice. It acts once a screen shows and waits for the next.
//
//     ScriptedPlayer player;
//     player.startAtMainMenu();
//     player.decide(Screen::ClaimPrompt, [](const Decision& d) { return d.options.back(); });
//     player.watch([](Screen s) { if (s == Screen::YearMessage) throw SeenEnough{}; });
//     player.install();
//     startGame(player.checkedYear());
//
// A new screen is one entry in the table of scripted_player.cpp: how it is
// recognised and what the player does there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/year_loop.h"
#include "model/point.h"

enum class Screen {
    Other,  // nothing the player answers: a blink, a message, a loading frame
    MainMenu,
    GameSetup,
    MapList,
    UseThisMap,
    ResourceDeal,
    ColourChoice,
    ClaimPrompt,
    ClaimQuestion,
    QuitQuestion,
    YearMessage,
    Victory,
    // The Development phase (scripted_development.cpp).
    LocateStockpile,
    LocateWeapon,
    LocateCity,
    PlaceBoat,
    LocateQuestion,
    GoldQuestion,
    DevelopmentMenu,
    // The Trading phase (scripted_trading.cpp).
    TradingPhase,
    SelectTraders,
    TradeOffer,
    RemoveTradedHorse,
    RemoveHorseQuestion,
    PlaceTradedHorse,
    PlaceHorseQuestion,
    // The Shipment phase (scripted_shipment.cpp).
    ShipmentTurn,
    ShipWhat,
    ShipmentUnit,
    UnitDestination,
    HorseStop,
    LoadQuestion,
    SelectThisBoat,
    // The Conquest phase (scripted_conquest.cpp).
    ConquestTurn,
    AttackWhere,
    PlanAttack,
    Forces,
    AllySide,
};

const char* screenName(Screen screen);

// One choice the player makes.
struct Decision {
    Screen screen = Screen::Other;
    // Which choice on a screen with several (Game Setup: "players",
    // "difficulty", "resources", "cities").
    std::string what = "";
    // The deciding player's index, -1 when the choice is nobody's own.
    int player = -1;
    // What the choice is about, where there is something: the territory a
    // claim question asks about, the territory a unit leaves.
    int subject = -1;
    // The legal choices, the default first. Yes/No questions offer 1 (Yes)
    // then 0 (No); the quit question 'n' then 'y'; the main menu its
    // MenuButton values; the map list the positions of its names; the
    // colour choice the free squares; the claiming the unowned territories
    // by number; the locate screens the territories that take the item by
    // number, then kCancelChoice where the screen has Cancel; the
    // Development menu the DevelopmentButton values of the items that can be
    // paid for and placed, then kEndDevelopmentButton, then kSaveChoice. The
    // Trading screen offers kEndTrading then kMakeATrade; Select Traders the
    // people not yet picked by player index, then kCancelChoice; the trade
    // screen kConfirmOffer, kCancelTrade, then the goods still available
    // (TradeGood numbers); the traded horse's screens the giver's
    // territories with a horse and the receiver's without one. The Shipment turn,
    // "Ship What?" and the horse's stop offer their buttons (TurnButton,
    // ShipWhatButton, StopButton values); the unit and destination screens
    // the territories by number, then -1 for Cancel. The Conquest turn
    // offers its ConquestButton values (Plan Attack while one is left and
    // not cancelled), then kSaveChoice; "Attack Where?" the untried enemy
    // territories bordering the attacker, kCancelChoice, then those across
    // the water; the planning panel its PlanningButton values in the order
    // Attack, Ally #1, Ally #2, Replan, Bring Forces; the Forces menu the
    // ForcesButton values offered; the allies' screen AllyChoiceButton
    // values.
    std::vector<int> options;
};

// The choices that are no territory or button of the screen's own.
inline constexpr int kCancelChoice = -1;
inline constexpr int kSaveChoice = -2;
// The Trading screens' own.
inline constexpr int kEndTrading = 0;
inline constexpr int kMakeATrade = 1;
inline constexpr int kConfirmOffer = 100;
inline constexpr int kCancelTrade = 101;

using Decide = std::function<int(const Decision&)>;

// Deciders tests share: `wanted` when the decision offers it, else the
// first option; on the map list, the map of that name.
int preferred(const Decision& decision, int wanted);
Decide mapNamed(const std::string& name);

class ScriptedPlayer {
public:
    ScriptedPlayer();
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Decisions on this screen go through `decide` instead of taking the
    // first option.
    ScriptedPlayer& decide(Screen screen, Decide decide);
    // Called at every flip with the screen recognised, before the player
    // acts; a test may record what it sees there, or throw to stop.
    ScriptedPlayer& watch(std::function<void(Screen)> watcher);
    // The game starts at the main menu (the menu draws no text, so the
    // player has to be told).
    ScriptedPlayer& startAtMainMenu();

    // Makes the player the flip hook; the destructor takes it away again.
    void install();
    // One look at the current frame: recognise, let the watcher see, act.
    void look();

    // The year phases wrapped so that the game's invariants are checked
    // after every phase (expectGameInvariants).
    YearPhases checkedYear(const YearPhases& phases = {});

    // Every decision made so far, in order: the screen, the player and the
    // choice.
    struct Made {
        Screen screen;
        int player;
        int choice;
    };
    const std::vector<Made>& decisions() const { return made_; }
    int decisionsOn(Screen screen) const;

    // What the rules of the screen table use.
    int choose(Decision decision);
    struct State;
    State& state() { return *state_; }

private:
    std::vector<std::pair<Screen, Decide>> deciders_;
    std::function<void(Screen)> watcher_;
    std::vector<Made> made_;
    std::shared_ptr<State> state_;
    bool installed_ = false;
};

// Where the player clicks a territory: the middle of its first tile, row by
// row, as the map lays its tiles out.
TPoint pointOnTerritory(int territory);

// What must hold of a game between two phases (and once set up): every
// territory owned by a player of the game; each player's territory, city,
// horse, weapon and boat counts as the map shows them; at most one horse
// and one weapon per territory and its boats on its ports; at most one
// stockpile per player; no negative stock; no trading fields left set; no
// unit left in hand; no two players with the same place in the turn order or
// in either ranking.
// Reports through EXPECT_*.
void expectGameInvariants();

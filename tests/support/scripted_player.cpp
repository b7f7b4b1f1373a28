/*
 * Drives a headless game as a scripted player. On each flipped frame, look() finds the first rule
 * whose showing test holds, searching the set-up, Development, Trading, Shipment and Conquest
 * tables in that order. It reports the screen to the watcher and, when no input is pending, runs
 * the rule's act, which asks choose() for a decision and then clicks or types it. choose() uses
 * the test's latest decider for that screen, or else the first option, and records every decision.
 * Showing tests also keep the shared State up to date, such as whose prompt is up or whether the
 * main menu is being visited. expectGameInvariants checks between phases that the players,
 * territories, tiles and shipment record agree.
 */
#include "support/scripted_player.h"
#include "support/scripted_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flow/claim_territories.h"
#include "flow/colour_choice.h"
#include "flow/front_end.h"
#include "flow/game_setup_screen.h"
#include "flow/map_selection_screen.h"
#include "flow/resource_deal.h"
#include "model/game_state.h"
#include "model/map_click.h"
#include "platform/headless.h"
#include "screens/save_quit_controls.h"

namespace hl = plat::headless;

namespace {

GameState& g() { return game(); }

// startAtMainMenu stores this count as a baseline, and look() treats any later increase as a new
// visit to the menu.
int menuMusicPlays() {
    int plays = 0;
    const int menu = hl::ChannelIndex(g().menuChannel);
    for (const auto& e : hl::SoundLog())
        if (e.action == hl::SoundEvent::Play && e.channel == menu && e.sound == "incbin::vlxMainMenu.ogg") ++plays;
    return plays;
}

// True when the production beep played at or after time; this shows that the menu button clicked
// at that time was read.
bool beepSince(std::int64_t time) {
    for (const auto& e : hl::SoundLog())
        if (e.action == hl::SoundEvent::Play && e.sound == "incbin::productionBeep.ogg" && e.time >= time)
            return true;
    return false;
}

// The player whose prompt is up, -1 when none.
int promptedPlayer(std::string (*prompt)(const Tplayer&)) {
    // Compares the first message line with each player's prompt text and returns the first match
    // in list order.
    const std::string& line = g().gameText->txt1;
    for (const auto& player : g().playerList.Walk())
        if (line == prompt(*player)) return player->index;
    return -1;
}

int unownedCount() {
    int count = 0;
    for (const auto& t : g().territoryList.Walk()) count += t->playerIndex == -1;
    return count;
}

}  // namespace

int preferred(const Decision& decision, int wanted) {
    // Returns wanted when it is offered, otherwise the first option, so the result is always one
    // of the options.
    for (int option : decision.options)
        if (option == wanted) return option;
    return decision.options.front();
}

Decide mapNamed(const std::string& name) {
    // Returns the position of the first listed map with this name, otherwise the first option.
    return [name](const Decision& d) {
        for (int position : d.options)
            if (g().mapSelectList.At(position)->name == name) return position;
        return d.options.front();
    };
}

TPoint pointOnTerritory(int territory) {
    const int half = g().gameInfo->iconSize / 2;
    // Scans the grid in row order, left to right within each row, and returns the centre of the
    // first land tile of the territory; e.g. with iconSize 32, a tile at (64, 96) gives (80, 112).
    // With no such tile, it fails the test and returns (0, 0).
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            const auto& tile = g().tileGrid[x][y];
            if (tile && tile->fileIdentifier != kWaterCharacter && tile->territoryIndex == territory)
                return {tile->x + half, tile->y + half};
        }
    ADD_FAILURE() << "no tile to click for territory " << territory;
    return {0, 0};
}

namespace {

// A choice between values, the one that stands first.
std::vector<int> startingWith(int first, std::vector<int> values) {
    // Removes every copy of first and puts one copy in front, so the current setting becomes the
    // default; e.g. first 3 with {1, 2, 3, 4} gives {3, 1, 2, 4}.
    values.erase(std::remove(values.begin(), values.end(), first), values.end());
    values.insert(values.begin(), first);
    return values;
}

}  // namespace

int playerOfTitle(const std::string& title) {
    for (const hl::DrawnText& t : hl::DrawnTexts()) {
        // Black draws of the title are skipped, so they never name a player. The first coloured
        // draw whose colour matches a player decides, and -1 means none matched.
        if (t.text != title || (t.r == 0 && t.g == 0 && t.b == 0)) continue;
        for (const auto& player : g().playerList.Walk())
            if (player->colourRed == t.r && player->colourGreen == t.g && player->colourBlue == t.b)
                return player->index;
    }
    return -1;
}

bool touches(int a, int b) {
    // True when a land tile of a shares an edge with a land tile of b. Corners and water tiles do
    // not count. The whole grid is scanned, four neighbours per tile.
    const auto& grid = g().tileGrid;
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            const auto& tile = grid[x][y];
            if (!tile || tile->fileIdentifier == kWaterCharacter || tile->territoryIndex != a) continue;
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows || !grid[nx][ny]) continue;
                const Ttiles& n = *grid[nx][ny];
                if (n.fileIdentifier != kWaterCharacter && n.territoryIndex == b) return true;
            }
        }
    return false;
}

// Integer halves; e.g. left 10 and right 21 give x 15.
void clickIn(const Box& box) { hl::Click((box.left + box.right) / 2, (box.top + box.bottom) / 2); }
void clickAt(const TPoint& point) { hl::Click(point.x, point.y); }

int answerYesNo(ScriptedPlayer& p, Screen screen, const YesNoQuestion& question, int subject) {
    // Yes (1) is offered before no (0), so an undecided question is answered yes. The click goes
    // to the question's point for the chosen answer.
    const int yes = p.choose({.screen = screen, .player = p.state().promptPlayer, .subject = subject, .options = {1, 0}});
    clickAt(answerPoint(question, yes == 1));
    return yes;
}

namespace {

// ---------------------------------------------------------------- the screens

bool victoryShowing(ScriptedPlayer&) { return g().gameText->txt1 == kVictoryLine; }
// Clicks the middle of the screen.
void endVictory(ScriptedPlayer&) { hl::Click(g().halfXSize, g().halfYSize); }

bool quitQuestionShowing(ScriptedPlayer&) { return g().gameText->infoBoxTxt == kQuitQuestion; }
void answerQuitQuestion(ScriptedPlayer& p) {
    // The chosen option is a character and is typed as-is. 'n' comes first, so not quitting is the
    // default.
    hl::TypeChar(p.choose({.screen = Screen::QuitQuestion, .options = {'n', 'y'}}));
}

bool yearMessageShowing(ScriptedPlayer&) {
    return g().gameText->infoBoxTxt == yearMessage(g().gameInfo->turn);
}
// Nothing to click. Matching this screen keeps it from being reported as Other and keeps the rules
// after it from acting.
void waitForTheYear(ScriptedPlayer&) {}

bool useThisMapShowing(ScriptedPlayer&) { return g().gameText->txt1 == useThisMapQuestion().question; }
void answerUseThisMap(ScriptedPlayer& p) { answerYesNo(p, Screen::UseThisMap, useThisMapQuestion()); }

// The list's entries stay after a game is set up; nobody plays yet while
// the list is up.
bool mapListShowing(ScriptedPlayer&) {
    return g().mapSelectList.Count() > 0 && g().playerList.Count() == 0 && g().gameText->txt1.empty();
}
void chooseMap(ScriptedPlayer& p) {
    std::vector<int> positions;
    for (int i = 0; i < g().mapSelectList.Count(); ++i) positions.push_back(i);
    const int chosen = p.choose({.screen = Screen::MapList, .options = positions});
    clickIn(mapEntryBox(*g().mapSelectList.At(chosen)));
}

bool resourceDealShowing(ScriptedPlayer&) { return g().gameText->txt1 == resourcesOkayQuestion().question; }
void answerResourceDeal(ScriptedPlayer& p) { answerYesNo(p, Screen::ResourceDeal, resourcesOkayQuestion()); }

// Whose prompt it is stays noted for the decisions that follow it.
bool promptShowing(ScriptedPlayer& p, std::string (*prompt)(const Tplayer&)) {
    const int player = promptedPlayer(prompt);
    if (player < 0) return false;
    p.state().promptPlayer = player;
    return true;
}

bool colourChoiceShowing(ScriptedPlayer& p) { return promptShowing(p, colourPrompt); }
void chooseColour(ScriptedPlayer& p) {
    // Offers, in square order, the colour squares whose names no listed player has taken.
    std::vector<int> free;
    for (int k = 0; k < kColourSquareCount; ++k) {
        bool taken = false;
        for (const auto& player : g().playerList.Walk()) taken |= player->colour == colourSquareName(k);
        if (!taken) free.push_back(k);
    }
    const int square = p.choose({.screen = Screen::ColourChoice, .player = p.state().promptPlayer, .options = free});
    clickIn(colourSquareBox(square));
}

bool claimPromptShowing(ScriptedPlayer& p) { return promptShowing(p, claimPrompt); }
void chooseTerritory(ScriptedPlayer& p) {
    std::vector<int> unowned;
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == -1) unowned.push_back(t->index);
    std::sort(unowned.begin(), unowned.end());
    const int territory =
        p.choose({.screen = Screen::ClaimPrompt, .player = p.state().promptPlayer, .options = unowned});
    // Kept so that the claim question's decision names the territory it is about.
    p.state().claimClicked = territory;
    clickAt(pointOnTerritory(territory));
}

bool claimQuestionShowing(ScriptedPlayer&) {
    // Counts as showing only while some territory is still unowned.
    return g().gameText->txt1 == claimQuestion().question && unownedCount() > 0;
}
void answerClaimQuestion(ScriptedPlayer& p) {
    answerYesNo(p, Screen::ClaimQuestion, claimQuestion(), p.state().claimClicked);
}

// Known by its music and by the beep of the button that leaves it.
bool mainMenuShowing(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    // Set by look() when the menu music plays again.
    if (!s.atMainMenu) return false;
    // The beep after the click shows the choice was read. The menu is then left, Start Game leads
    // to the set-up screen, and the set-up plan will be made afresh.
    if (s.menuChoice >= 0 && beepSince(s.menuClickedAt)) {
        s.atMainMenu = false;
        s.inGameSetup = s.menuChoice == kStartGameButton;
        s.setupPlanned = false;
        return false;
    }
    return true;
}
void chooseFromMenu(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    if (s.menuChoice >= 0) return;  // answered this visit; waiting for the tick that reads it
    s.menuChoice = p.choose({.screen = Screen::MainMenu, .options = {kStartGameButton, kLoadGameButton, kQuitButton}});
    // Taken before the click so that beepSince ignores any earlier beep.
    s.menuClickedAt = hl::Now();
    clickIn(menuButtonBox(s.menuChoice));
}

bool gameSetupShowing(ScriptedPlayer& p) { return p.state().inGameSetup; }
void setUpTheGame(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const TgameInfo& info = *g().gameInfo;
    // The decisions are made once per set-up visit; later frames only click until the game info
    // matches them.
    if (!s.setupPlanned) {
        s.setupPlanned = true;
        s.players = p.choose({.screen = Screen::GameSetup, .what = "players", .options = startingWith(info.players, {1, 2, 3, 4})});
        // Difficulty is chosen only for a game of one person.
        if (s.players == 1)
            s.difficulty = p.choose(
                {.screen = Screen::GameSetup, .what = "difficulty", .options = startingWith(info.difficulty, {1, 2, 3})});
        s.resources = p.choose({.screen = Screen::GameSetup,
                                .what = "resources",
                                .options = startingWith(info.resourceAbundance, {1, 2, 3})});
        s.cities = p.choose(
            {.screen = Screen::GameSetup, .what = "cities", .options = startingWith(info.cities, {3, 4, 5, 6, 7, 8})});
    }
    // One setting is clicked per call, in this order. The next frame reads the updated info before
    // the next click is made.
    if (info.players != s.players) return clickIn(playersBox(s.players));
    if (s.players == 1 && info.difficulty != s.difficulty) return clickIn(difficultyBox(s.difficulty));
    if (info.resourceAbundance != s.resources) return clickIn(resourcesBox(s.resources));
    if (info.cities != s.cities) return clickIn(citiesBox(s.cities));
    // Cleared before the click so this rule stops showing once the settings all match.
    s.inGameSetup = false;
    clickIn(exitToMapSelectionBox());
}

// In the order they are tried: the screens known by their texts first.
const ScreenRules kSetUpScreens = {
    {Screen::Victory, victoryShowing, true, endVictory},
    {Screen::QuitQuestion, quitQuestionShowing, true, answerQuitQuestion},
    {Screen::YearMessage, yearMessageShowing, true, waitForTheYear},
    {Screen::UseThisMap, useThisMapShowing, true, answerUseThisMap},
    {Screen::ResourceDeal, resourceDealShowing, true, answerResourceDeal},
    {Screen::ColourChoice, colourChoiceShowing, true, chooseColour},
    {Screen::ClaimPrompt, claimPromptShowing, true, chooseTerritory},
    {Screen::ClaimQuestion, claimQuestionShowing, true, answerClaimQuestion},
    {Screen::MainMenu, mainMenuShowing, false, chooseFromMenu},
    {Screen::GameSetup, gameSetupShowing, false, setUpTheGame},
    {Screen::MapList, mapListShowing, true, chooseMap},
};

}  // namespace

const ScreenRules& setUpScreens() { return kSetUpScreens; }

// look() tries the tables in this order, so a set-up screen wins over any phase screen when both
// showing tests hold.
const std::vector<std::reference_wrapper<const ScreenRules>>& screenTables() {
    static const std::vector<std::reference_wrapper<const ScreenRules>> tables = {
        setUpScreens(), developmentScreens(), tradingScreens(), shipmentScreens(), conquestScreens()};
    return tables;
}


// Names used in failure messages and decision records; a value outside the switch gives "?".
const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::Other: return "other";
        case Screen::MainMenu: return "main menu";
        case Screen::GameSetup: return "Game Setup";
        case Screen::MapList: return "map list";
        case Screen::UseThisMap: return "Use this map?";
        case Screen::ResourceDeal: return "Resources Distributed Okay?";
        case Screen::ColourChoice: return "colour choice";
        case Screen::ClaimPrompt: return "claiming prompt";
        case Screen::ClaimQuestion: return "claiming question";
        case Screen::QuitQuestion: return "quit question";
        case Screen::YearMessage: return "year message";
        case Screen::Victory: return "victory";
        case Screen::ConquestTurn: return "Conquest turn";
        case Screen::AttackWhere: return "Attack Where?";
        case Screen::PlanAttack: return "attack planning";
        case Screen::Forces: return "Forces";
        case Screen::AllySide: return "ally's side";
        case Screen::LocateStockpile: return "Locate Your Stockpile";
        case Screen::LocateWeapon: return "Locate Weapon";
        case Screen::LocateCity: return "Locate City";
        case Screen::PlaceBoat: return "Place Your Boat";
        case Screen::LocateQuestion: return "Select this Territory? (locate)";
        case Screen::GoldQuestion: return "gold question";
        case Screen::DevelopmentMenu: return "Development menu";
        case Screen::TradingPhase: return "Trading";
        case Screen::SelectTraders: return "Select Traders";
        case Screen::TradeOffer: return "Make The Trade";
        case Screen::RemoveTradedHorse: return "Select a Horse to Remove";
        case Screen::RemoveHorseQuestion: return "Select this Horse?";
        case Screen::PlaceTradedHorse: return "Place your Traded Horse";
        case Screen::PlaceHorseQuestion: return "traded horse's territory question";
        case Screen::ShipmentTurn: return "Shipment turn";
        case Screen::ShipWhat: return "Ship What?";
        case Screen::ShipmentUnit: return "unit to ship";
        case Screen::UnitDestination: return "unit's destination";
        case Screen::HorseStop: return "horse's stop";
        case Screen::LoadQuestion: return "load question";
        case Screen::SelectThisBoat: return "Select this Boat?";
    }
    return "?";
}

ScriptedPlayer::ScriptedPlayer() : state_(std::make_shared<State>()) {}

ScriptedPlayer::~ScriptedPlayer() {
    // Clears the flip hook only when this player installed it, so the hook never calls into a
    // destroyed player.
    if (installed_) hl::OnFlip(nullptr);
}

ScriptedPlayer& ScriptedPlayer::decide(Screen screen, Decide decide) {
    // Appended in order; choose() searches from the back.
    deciders_.emplace_back(screen, std::move(decide));
    return *this;
}

ScriptedPlayer& ScriptedPlayer::watch(std::function<void(Screen)> watcher) {
    watcher_ = std::move(watcher);
    return *this;
}

ScriptedPlayer& ScriptedPlayer::startAtMainMenu() {
    // Stores the current number of menu music plays, so only a later play counts as a new visit.
    state_->followsMenu = true;
    state_->menuVisits = menuMusicPlays();
    return *this;
}

void ScriptedPlayer::install() {
    installed_ = true;
    // The screens with their own panels are known by the texts they draw.
    hl::RecordTexts(true);
    hl::OnFlip([this](int) { look(); });
}

int ScriptedPlayer::choose(Decision decision) {
    // An empty option list fails the test and returns -1. In that case no decider is asked and
    // nothing is recorded.
    EXPECT_FALSE(decision.options.empty()) << "no choice on " << screenName(decision.screen);
    if (decision.options.empty()) return -1;
    int choice = decision.options.front();
    // Searches from the most recent decider, so a later decide() for the same screen overrides an
    // earlier one.
    for (auto it = deciders_.rbegin(); it != deciders_.rend(); ++it)
        if (it->first == decision.screen) {
            choice = it->second(decision);
            break;
        }
    // Recorded with the value chosen; decisionsOn counts these records by screen.
    made_.push_back({decision.screen, decision.player, choice});
    return choice;
}

int ScriptedPlayer::decisionsOn(Screen screen) const {
    return static_cast<int>(std::count_if(made_.begin(), made_.end(), [&](const Made& m) { return m.screen == screen; }));
}

void ScriptedPlayer::look() {
    State& s = *state_;
    // A new visit to the menu: its music has started again.
    if (s.followsMenu && menuMusicPlays() > s.menuVisits) {
        s.menuVisits = menuMusicPlays();
        s.atMainMenu = true;
        s.menuChoice = -1;
    }
    const ScreenRule* rule = nullptr;
    // The first rule that holds in the first table wins. Showing tests may change State while they
    // are tried, so the rule order matters.
    for (const ScreenRules& table : screenTables()) {
        for (const ScreenRule& r : table)
            if (r.showing(*this)) {
                rule = &r;
                break;
            }
        if (rule) break;
    }
    const Screen screen = rule ? rule->screen : Screen::Other;
    // The watcher sees each frame's screen, even on frames where nothing is done.
    if (watcher_) watcher_(screen);
    // Acting while earlier input is still unread would stack clicks on a screen that has not
    // reacted yet.
    if (hl::PendingInput() > 0) return;

    const std::string shown = std::string(screenName(screen)) + "|" + g().gameText->txt1 + "|" + g().gameText->infoBoxTxt;
    if (!rule) {
        // An unknown screen forgets the last action, so the same screen is acted on again when it
        // returns.
        s.actedOn.clear();
        return;
    }
    // A once-per-showing rule skips the same shown key within two frames of its last action; e.g.
    // after acting at frame 10, frame 11 is skipped and frame 12 acts again. Other rules act on
    // every frame their test holds.
    if (rule->oncePerShowing && shown == s.actedOn && hl::FrameNumber() - s.actedAtFrame < 2) return;
    s.actedOn = shown;
    s.actedAtFrame = hl::FrameNumber();
    rule->act(*this);
}

YearPhases ScriptedPlayer::checkedYear(const YearPhases& phases) {
    // Each phase runs first, then the invariants are checked with the phase's name in the trace.
    // The phase's result is passed back unchanged.
    auto checked = [](std::function<int()> phase, const char* name) {
        return [phase = std::move(phase), name] {
            const int result = phase();
            SCOPED_TRACE(std::string("after the ") + name + " phase");
            expectGameInvariants();
            return result;
        };
    };
    return {checked(phases.development, "Development"), checked(phases.production, "Production"),
            checked(phases.trading, "Trading"), checked(phases.shipment, "Shipment"),
            checked(phases.conquest, "Conquest")};
}

namespace {

// The land tile of territory t whose top-left corner is at (x, y) in pixels.
bool landTileOf(const Tterritory& t, int x, int y) {
    // The first tile in the list at that pixel position decides. A position with no tile counts as
    // off the territory.
    for (const auto& tile : g().tileList.Walk())
        if (tile->x == x && tile->y == y)
            return tile->fileIdentifier != kWaterCharacter && tile->territoryIndex == t.index;
    return false;
}

// A water tile next (over an edge) to a land tile of territory t: a port of
// its.
bool portOf(const Ttiles& water, const Tterritory& t) {
    const auto& grid = g().tileGrid;
    if (water.fileIdentifier != kWaterCharacter) return false;
    // Grid indices, not pixels, so the four edge neighbours can be looked up in tileGrid.
    const int x = water.indexX, y = water.indexY;
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : around) {
        if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows || !grid[nx][ny]) continue;
        const Ttiles& land = *grid[nx][ny];
        if (land.fileIdentifier != kWaterCharacter && land.territoryIndex == t.index) return true;
    }
    return false;
}

// What the map shows of one territory: its items on its own tiles, the
// horse and the weapon on tiles apart, a city on all its tiles or none, its
// boats on its ports, the land in its owner's colour.
void expectTerritoryAgreesWithMap(const Tterritory& t) {
    GameState& state = g();
    if (t.horse == 1) {
        EXPECT_TRUE(landTileOf(t, t.horseTileX, t.horseTileY)) << "the horse stands off the territory";
    }
    if (t.weapon == 1) {
        EXPECT_TRUE(landTileOf(t, t.weaponTileX, t.weaponTileY)) << "the weapon lies off the territory";
    }
    if (t.stockPile == 1) {
        EXPECT_TRUE(landTileOf(t, t.stockPileX, t.stockPileY)) << "the stockpile lies off the territory";
    }
    if (t.horse == 1 && t.weapon == 1) {
        EXPECT_FALSE(t.horseTileX == t.weaponTileX && t.horseTileY == t.weaponTileY) << "horse and weapon on one tile";
    }
    // Counts the territory's land tiles and its city tiles, so a city can be checked to cover all
    // of them or none.
    int landTiles = 0, cityTiles = 0;
    for (const auto& tile : state.tileList.Walk()) {
        if (tile->fileIdentifier == kWaterCharacter) {
            if (tile->boat == 1 && tile->boatTerritoryIndex == t.index) {
                EXPECT_TRUE(portOf(*tile, t)) << "a boat at (" << tile->indexX << ", " << tile->indexY
                                              << ") off the territory's shore";
            }
        } else if (tile->territoryIndex == t.index) {
            ++landTiles;
            cityTiles += tile->city;
        }
    }
    EXPECT_TRUE(cityTiles == 0 || cityTiles == landTiles) << "a city on some of the territory's tiles";
    EXPECT_EQ(t.city == 1, cityTiles > 0) << "the map and the territory disagree on its city";
    // Only a territory whose index finds a player has its colour checked.
    if (const auto owner = playerByIndex(t.playerIndex)) {
        EXPECT_EQ(owner->colour, t.colour) << "the land is not in its owner's colour";
    }
}

}  // namespace

void expectGameInvariants() {
    GameState& state = g();
    // Every check is an EXPECT, so one call reports every disagreement rather than only the first.
    std::set<int> indices;
    for (const auto& p : state.playerList.Walk()) indices.insert(p->index);

    for (const auto& t : state.territoryList.Walk()) {
        SCOPED_TRACE("territory " + std::to_string(t->index));
        // So every territory must belong to a listed player; an index no player has, such as -1,
        // fails.
        EXPECT_TRUE(indices.count(t->playerIndex) == 1) << "owned by " << t->playerIndex;
        for (int flag : {t->horse, t->weapon, t->city, t->stockPile}) {
            EXPECT_TRUE(flag == 0 || flag == 1) << "an item counted " << flag;
        }
        int boatsOnPorts = 0;
        // Boats are counted from the water tiles that name this territory, which must match the
        // territory's own count.
        for (const auto& tile : state.tileList.Walk()) boatsOnPorts += tile->boat == 1 && tile->boatTerritoryIndex == t->index;
        EXPECT_EQ(t->boats, boatsOnPorts);
        expectTerritoryAgreesWithMap(*t);
    }
    // Every boat belongs to a territory.
    for (const auto& tile : state.tileList.Walk()) {
        if (tile->boat == 1) {
            EXPECT_TRUE(territoryByIndex(tile->boatTerritoryIndex) != nullptr)
                << "a boat of no territory at (" << tile->indexX << ", " << tile->indexY << ")";
        }
    }

    std::set<int> turnPlaces, territoryRanks, cityRanks;
    for (const auto& p : state.playerList.Walk()) {
        SCOPED_TRACE("player " + std::to_string(p->index));
        int territories = 0, cities = 0, horses = 0, weapons = 0, boats = 0, stockpiles = 0;
        EXPECT_EQ("", p->tradingDetails) << "trading fields left behind";
        EXPECT_EQ(0, p->tradingSequence);
        for (const auto& t : state.territoryList.Walk()) {
            if (t->playerIndex != p->index) continue;
            ++territories;
            stockpiles += t->stockPile;
            cities += t->city;
            horses += t->horse;
            weapons += t->weapon;
            boats += t->boats;
        }
        EXPECT_EQ(p->territories, territories);
        EXPECT_EQ(p->cities, cities);
        EXPECT_EQ(p->horses, horses);
        EXPECT_EQ(p->weapons, weapons);
        EXPECT_EQ(p->boats, boats);
        EXPECT_LE(stockpiles, 1) << "a player with two stockpiles";
        // A player is alive exactly when they own a territory.
        EXPECT_EQ(p->alive == 1, territories > 0) << "alive " << p->alive << " with " << territories << " territories";
        for (int stock : {p->coal, p->iron, p->trees, p->gold, p->grazing}) EXPECT_GE(stock, 0);
        turnPlaces.insert(p->currentSequence);
        territoryRanks.insert(p->territorySequence);
        cityRanks.insert(p->citySequence);
    }
    // No unit is left in hand between phases, nor a boat held only by the
    // shipment record.
    const TShipment& shipment = *state.shipment;
    EXPECT_EQ(0, shipment.horseShipped + shipment.weaponShipped + shipment.boatShipped) << "a unit left in hand";

    // A set's size equals the number of players only when no two players share a value; e.g. turn
    // places {1, 2, 2} collapse to {1, 2}, size 2 against 3 players.
    const std::size_t players = static_cast<std::size_t>(state.playerList.Count());
    EXPECT_EQ(turnPlaces.size(), players) << "two players share a place in the turn order";
    EXPECT_EQ(territoryRanks.size(), players) << "two players share a rank by territories";
    EXPECT_EQ(cityRanks.size(), players) << "two players share a rank by cities";
}

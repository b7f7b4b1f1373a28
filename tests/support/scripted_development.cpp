// The scripted player in the Development phase: where the stockpile, a
// weapon, a city or a boat goes, the gold questions and the menu.
#include <algorithm>

#include "model/game_state.h"
#include "model/map_click.h"
#include "phases/boat_placement.h"
#include "phases/development_menu.h"
#include "phases/free_ports.h"
#include "phases/locate_screens.h"
#include "phases/locate_territory.h"
#include "platform/headless.h"
#include "screens/save_quit_controls.h"
#include "screens/turn_order.h"
#include "support/scripted_rules.h"

namespace hl = plat::headless;

namespace {

GameState& g() { return game(); }

// Counts every play of the Development music on the game's development channel in the whole sound
// log. Each new play marks a new Development phase, so followDevelopmentTurns compares this count
// with the one it last stored.
int developmentMusicPlays() {
    const int channel = hl::ChannelIndex(g().developmentChannel);
    int plays = 0;
    for (const auto& e : hl::SoundLog())
        plays += e.action == hl::SoundEvent::Play && e.channel == channel && e.sound == "incbin::vlxDevelopment.ogg";
    return plays;
}

// True as soon as any territory in the list carries this player's index.
bool ownsATerritory(int player) {
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == player) return true;
    return false;
}

// A new Development phase has begun when its music starts again: the people
// then take their turns in turn order. One left without territories in a
// stockpile-only turn shows no screen at all.
void followDevelopmentTurns(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    // Every showing test calls this on each frame, so it must do nothing until the music count
    // changes; resetting on other frames would rebuild the turn queue in the middle of a phase.
    const int phases = developmentMusicPlays();
    if (phases == s.developmentPhases) return;
    s.developmentPhases = phases;
    s.developmentTurns.clear();
    const int year = g().gameInfo->turn;
    forEachHumanTurn([&](const std::shared_ptr<Tplayer>& player) {
        // Example: in year 1 each person only places a stockpile, so a person with no territory is
        // left out of the queue; in a later year, with the stockpile not raided, they stay in
        // whether or not they own land.
        const bool stockpileOnly = year == 1 || player->stockPileRaided == 1;
        if (!stockpileOnly || ownsATerritory(player->index)) s.developmentTurns.push_back(player->index);
    });
    // -1 means no person is expected to act in this phase.
    s.turnPlayer = s.developmentTurns.empty() ? -1 : s.developmentTurns.front();
}

void endDevelopmentTurn(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    // Drops the front of the queue when a turn ends, either by a confirmed stockpile or by End
    // Development. On an empty queue it only resets turnPlayer to -1.
    if (!s.developmentTurns.empty()) s.developmentTurns.erase(s.developmentTurns.begin());
    s.turnPlayer = s.developmentTurns.empty() ? -1 : s.developmentTurns.front();
}

template <class Takes>
std::vector<int> ownTerritories(int player, Takes takes) {
    // Indices of the player's territories that pass takes, sorted ascending so that the default
    // choice, the first option, is the lowest index whatever the list order.
    std::vector<int> ids;
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == player && takes(*t)) ids.push_back(t->index);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool hasFreePort(const Tterritory& t) { return isFreePort(findFreePort(t.fileIdentifier)); }

bool promptShowing(ScriptedPlayer& p, const char* prompt) {
    // Runs first so that turnPlayer is current before the prompt's act reads it.
    followDevelopmentTurns(p);
    return g().gameText->txt1 == prompt;
}

// Clicks the chosen territory, or Cancel.
void locate(ScriptedPlayer& p, Screen screen, std::vector<int> options, bool cancel) {
    ScriptedPlayer::State& s = p.state();
    // Cancel, when offered, goes after every territory, so it is never the default while a
    // territory is offered.
    if (cancel) options.push_back(kCancelChoice);
    const int chosen = p.choose({.screen = screen, .player = s.turnPlayer, .options = options});
    // Remembers the prompt and the click so the next showing can tell whether the click led to the
    // yes/no question.
    s.locatePrompt = g().gameText->txt1;
    s.locateClicked = chosen;
    if (chosen == kCancelChoice)
        clickIn(locateCancelBox());
    else
        clickAt(pointOnTerritory(chosen));
}

bool stockpileShowing(ScriptedPlayer& p) { return promptShowing(p, kLocateStockpilePrompt); }
void placeStockpile(ScriptedPlayer& p) {
    locate(p, Screen::LocateStockpile, ownTerritories(p.state().turnPlayer, [](const Tterritory&) { return true; }),
           false);
}

bool weaponShowing(ScriptedPlayer& p) { return promptShowing(p, kLocateWeaponPrompt); }
void placeWeapon(ScriptedPlayer& p) {
    locate(p, Screen::LocateWeapon,
           ownTerritories(p.state().turnPlayer, [](const Tterritory& t) { return t.weapon == 0; }), true);
}

bool cityShowing(ScriptedPlayer& p) { return promptShowing(p, kLocateCityPrompt); }
void placeCity(ScriptedPlayer& p) {
    locate(p, Screen::LocateCity, ownTerritories(p.state().turnPlayer, [](const Tterritory& t) { return t.city == 0; }),
           true);
}

// A shipped boat may find its destination out of reach: a click that led to
// no question is not offered again on this showing. A shipped boat is
// offered its own territory last, as going home would leave it where it was.
bool boatShowing(ScriptedPlayer& p) { return promptShowing(p, kPlaceBoatPrompt); }
void placeBoatOnPort(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    // Answering the question clears locateClicked, so a boat click still stored when the boat
    // prompt shows again got no question and counts as out of reach.
    if (s.locateClicked >= 0 && s.locatePrompt == kPlaceBoatPrompt) s.boatUnreachable.push_back(s.locateClicked);
    const std::vector<int> unreachable = s.boatUnreachable;
    std::vector<int> ports = ownTerritories(s.turnPlayer, [&](const Tterritory& t) {
        return hasFreePort(t) && std::find(unreachable.begin(), unreachable.end(), t.index) == unreachable.end();
    });
    const TShipment& shipment = *g().shipment;
    // stable_partition keeps the ascending order of the others and moves the origin to the end;
    // e.g. ports {2, 5, 7} with origin 5 become {2, 7, 5}.
    if (shipment.boatShipped == 1)
        std::stable_partition(ports.begin(), ports.end(), [&](int t) { return t != shipment.origTerritoryIndex; });
    locate(p, Screen::PlaceBoat, ports, true);
}

bool locateQuestionShowing(ScriptedPlayer& p) {
    // Only a click still waiting for its question counts, so each click's question is answered
    // once.
    return p.state().locateClicked >= 0 && g().gameText->txt1 == locateQuestion().question;
}
void answerLocateQuestion(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const int territory = s.locateClicked;
    // Cleared before answering, so a boat prompt that follows does not take this territory for
    // unreachable.
    s.locateClicked = -1;
    const int yes = answerYesNo(p, Screen::LocateQuestion, locateQuestion(), territory);
    if (yes != 1) return;
    s.boatUnreachable.clear();
    // A confirmed stockpile ends the person's turn in the queue.
    if (s.locatePrompt == kLocateStockpilePrompt) endDevelopmentTurn(p);
}

// Each item's integer value is both the menu option chosen and the index into chooseFromMenu's
// takes array, so the two orders must match.
const DevelopmentItem kItems[] = {DevelopmentItem::Weapon, DevelopmentItem::City, DevelopmentItem::Boat};

int goldQuestionAsked() {
    for (DevelopmentItem item : kItems)
        if (g().gameText->txt1 == goldQuestion(item).question) return static_cast<int>(item);
    return -1;
}
bool goldQuestionShowing(ScriptedPlayer& p) {
    followDevelopmentTurns(p);
    return goldQuestionAsked() >= 0;
}
void answerGoldQuestion(ScriptedPlayer& p) {
    const auto item = static_cast<DevelopmentItem>(goldQuestionAsked());
    answerYesNo(p, Screen::GoldQuestion, goldQuestion(item), static_cast<int>(item));
}

bool menuShowing(ScriptedPlayer& p) {
    followDevelopmentTurns(p);
    return g().gameText->txt5 == kEndDevelopment;
}
void chooseFromMenu(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    // Reaching the menu drops the locate memory, so an old click is not read as unanswered in the
    // next locate prompt.
    s.locateClicked = -1;
    s.boatUnreachable.clear();
    const auto player = playerByIndex(s.turnPlayer);
    std::vector<int> options;
    if (player) {
        bool (*const takes[])(const Tterritory&) = {
            [](const Tterritory& t) { return t.weapon == 0; },
            [](const Tterritory& t) { return t.city == 0; },
            hasFreePort,
        };
        for (DevelopmentItem item : kItems) {
            const int i = static_cast<int>(item);
            // An item is offered only when the player can pay for it and owns a territory that can
            // take it.
            if (canPay(*player, item) && !ownTerritories(player->index, takes[i]).empty()) options.push_back(i);
        }
    }
    options.push_back(kEndDevelopmentButton);
    options.push_back(kSaveChoice);
    const int chosen = p.choose({.screen = Screen::DevelopmentMenu, .player = s.turnPlayer, .options = options});
    // Save leaves the turn queue as it is.
    if (chosen == kSaveChoice) return clickIn(kSaveBox);
    clickIn(developmentButtons()[static_cast<std::size_t>(chosen)].box);
    // Advances the turn queue only after the button is clicked.
    if (chosen == kEndDevelopmentButton) endDevelopmentTurn(p);
}

// Each rule acts once per showing. look() tries the rules in this order.
const ScreenRules kDevelopmentScreens = {
    {Screen::LocateStockpile, stockpileShowing, true, placeStockpile},
    {Screen::LocateWeapon, weaponShowing, true, placeWeapon},
    {Screen::LocateCity, cityShowing, true, placeCity},
    {Screen::PlaceBoat, boatShowing, true, placeBoatOnPort},
    {Screen::LocateQuestion, locateQuestionShowing, true, answerLocateQuestion},
    {Screen::GoldQuestion, goldQuestionShowing, true, answerGoldQuestion},
    {Screen::DevelopmentMenu, menuShowing, true, chooseFromMenu},
};

}  // namespace

const ScreenRules& developmentScreens() { return kDevelopmentScreens; }

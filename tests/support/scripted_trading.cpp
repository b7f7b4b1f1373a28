// The scripted player on the Trading screens. The two panels of the phase
// draw no message line, so the player follows them: it knows Select Traders
// is up once it chose "Make a Trade", and which trader composes once it made
// the second pick.
#include <algorithm>

#include "model/game_state.h"
#include "model/map_click.h"
#include "phases/trade_screen.h"
#include "phases/traded_horse.h"
#include "phases/trading_phase.h"
#include "platform/headless.h"
#include "support/scripted_rules.h"

namespace {

namespace hl = plat::headless;

// Short accessor for the shared game state that every showing test and action below reads.
GameState& g() { return game(); }

// Lists the living human players in the order playerList.Walk() gives them. pickTrader uses a
// player's position in this list, not its index, to choose which box to click.
std::vector<std::shared_ptr<Tplayer>> tradingPeople() {
    std::vector<std::shared_ptr<Tplayer>> people;
    for (const auto& player : g().playerList.Walk())
        if (player->humanPlayer == 1 && player->alive == 1) people.push_back(player);
    return people;
}

// The trade screen counts as open once the first trader's colour is set. While that colour is
// empty, the player is still on one of the two panels that have no message line.
bool tradeOpen() { return !g().trading->p1Colour.empty(); }

// The panels without a prompt are judged two flips after a click on them.
bool settled(ScriptedPlayer& p) { return hl::FrameNumber() - p.state().tradingClickedAt >= 2; }
// Records the frame before the click, so settled() holds back the next checks until two frames
// have passed.
void clickPanel(ScriptedPlayer& p, const Box& box) {
    p.state().tradingClickedAt = hl::FrameNumber();
    clickIn(box);
}

// ---------------------------------------------------------------- the phase

bool tradingShowing(ScriptedPlayer& p) {
    // Reaching the phase panel resets tradeStep, so an earlier confirmed or cancelled trade cannot
    // leave the trade screen rules active. The panel counts as showing only while at least one
    // listed player is still "notSelected".
    if (!settled(p) || tradeOpen() || p.state().selectingTraders) return false;
    p.state().tradeStep = 0;
    for (const auto& person : tradingPeople())
        if (person->tradingDetails == "notSelected") return true;
    return false;
}
void chooseTradingAction(ScriptedPlayer& p) {
    // Ending trading leaves selectingTraders false, so the next settled check goes back to the
    // phase panel test.
    const int choice = p.choose({.screen = Screen::TradingPhase, .options = {kEndTrading, kMakeATrade}});
    if (choice == kMakeATrade) {
        p.state().selectingTraders = true;
        clickPanel(p, makeATradeBox());
    } else {
        clickPanel(p, endTradingBox());
    }
}

// Holds from the "Make a Trade" click until cancel or the second pick clears selectingTraders.
bool selectTradersShowing(ScriptedPlayer& p) { return settled(p) && p.state().selectingTraders && !tradeOpen(); }
void pickTrader(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const auto people = tradingPeople();
    std::vector<int> options;
    // Counts the players already marked "Selected" and offers everyone else, plus cancel. For
    // example, with three people and one already selected, the options are the other two and
    // kCancelChoice, and picked is 1.
    int picked = 0;
    for (const auto& person : people) {
        if (person->tradingDetails == "Selected")
            ++picked;
        else
            options.push_back(person->index);
    }
    options.push_back(kCancelChoice);
    const int choice = p.choose({.screen = Screen::SelectTraders, .options = options});
    if (choice == kCancelChoice) {
        s.selectingTraders = false;
        clickPanel(p, selectTradersCancelBox());
        return;
    }
    // The box comes from the player's position in tradingPeople(), so the click lands on the row
    // the panel draws for that player.
    for (std::size_t c = 0; c < people.size(); ++c)
        if (people[c]->index == choice) clickPanel(p, pickTraderBox(static_cast<int>(c)));
    // picked counts selections made before this click, so picked == 1 means this was the second
    // trader. The trade screen follows, and trader 1 composes first.
    if (picked == 1) {
        s.selectingTraders = false;
        s.tradeStep = 1;
    }
}

// ---------------------------------------------------------- the trade screen

bool tradeOfferShowing(ScriptedPlayer& p) {
    const int step = p.state().tradeStep;
    // tradeStep 1 and 2 name the trader who is composing. The offer panel counts as showing only
    // while no message text is up.
    return settled(p) && tradeOpen() && (step == 1 || step == 2) && g().gameText->txt1.empty();
}
void composeOffer(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const TTrading& t = *g().trading;
    const int trader = s.tradeStep;
    // Rows follow the trade-good order and columns the two traders, so stock[good][trader - 1] is
    // what the composing trader holds. A good is offered only when that trader has more than zero
    // of it.
    const int stock[kTradeGoodCount][2] = {{t.p1Iron, t.p2Iron},
                                           {t.p1Coal, t.p2Coal},
                                           {t.p1Trees, t.p2Trees},
                                           {t.p1Gold, t.p2Gold},
                                           {t.p1Horses, t.p2Horses}};
    std::vector<int> options = {kConfirmOffer, kCancelTrade};
    for (int good = 0; good < kTradeGoodCount; ++good)
        if (stock[good][trader - 1] > 0) options.push_back(good);
    const int player = trader == 1 ? t.player1Index : t.player2Index;
    const int choice = p.choose({.screen = Screen::TradeOffer, .player = player, .options = options});
    if (choice == kConfirmOffer) {
        // Confirming moves tradeStep from 1 to 2, which hands the screen to the second trader, or
        // from 2 to 3, where placeQuestionShowing waits.
        s.tradeStep += 1;
        clickPanel(p, tradeConfirmBox(trader));
    } else if (choice == kCancelTrade) {
        // Step 0 matches neither offer rule nor the place-question rule.
        s.tradeStep = 0;
        clickPanel(p, tradeCancelBox(trader));
    } else {
        // Any other choice is a good index, clicked on this trader's side of the screen.
        clickPanel(p, tradeGoodBox(trader, choice));
    }
}

// ------------------------------------------------------- the traded horse

// The net horses go from the trader who offered more.
int horseGiver() {
    const TTrading& t = *g().trading;
    // When both traders offered the same number of horses, player 2 counts as the giver and player
    // 1 as the receiver.
    return t.p1TradeHorses > t.p2TradeHorses ? t.player1Index : t.player2Index;
}
int horseReceiver() {
    const TTrading& t = *g().trading;
    return t.p1TradeHorses > t.p2TradeHorses ? t.player2Index : t.player1Index;
}

void chooseHorseTerritory(ScriptedPlayer& p, Screen screen, int player, int horse) {
    std::vector<int> options;
    // horse is 1 when looking for a horse to take off and 0 when looking for a free place. Sorting
    // keeps the options in the same order whatever order the walk yields.
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == player && t->horse == horse) options.push_back(t->index);
    std::sort(options.begin(), options.end());
    const int territory = p.choose({.screen = screen, .player = player, .options = options});
    // Kept for the yes/no question that follows, which is passed this territory.
    p.state().horseClicked = territory;
    clickAt(pointOnTerritory(territory));
}

bool removeHorseShowing(ScriptedPlayer&) { return g().gameText->txt1 == kRemoveHorsePrompt; }
void chooseHorseToRemove(ScriptedPlayer& p) { chooseHorseTerritory(p, Screen::RemoveTradedHorse, horseGiver(), 1); }

bool removeQuestionShowing(ScriptedPlayer&) { return g().gameText->txt1 == removeHorseQuestion().question; }
void answerRemoveQuestion(ScriptedPlayer& p) {
    // Names the player who answers the question.
    p.state().promptPlayer = horseGiver();
    answerYesNo(p, Screen::RemoveHorseQuestion, removeHorseQuestion(), p.state().horseClicked);
}

bool placeHorseShowing(ScriptedPlayer&) { return g().gameText->txt1 == kPlaceTradedHorsePrompt; }
void choosePlaceForHorse(ScriptedPlayer& p) { chooseHorseTerritory(p, Screen::PlaceTradedHorse, horseReceiver(), 0); }

bool placeQuestionShowing(ScriptedPlayer& p) {
    // Unlike the other horse rules, this one also needs the trade screen open and tradeStep 3, the
    // state left after the second trader confirms.
    return tradeOpen() && p.state().tradeStep == 3 && g().gameText->txt1 == placeHorseQuestion().question;
}
void answerPlaceQuestion(ScriptedPlayer& p) {
    p.state().promptPlayer = horseReceiver();
    answerYesNo(p, Screen::PlaceHorseQuestion, placeHorseQuestion(), p.state().horseClicked);
}

// The four horse screens are recognised from the message line. The three panels without one are
// recognised from the tracked state above.
const ScreenRules kTradingScreens = {
    {Screen::RemoveTradedHorse, removeHorseShowing, true, chooseHorseToRemove},
    {Screen::RemoveHorseQuestion, removeQuestionShowing, true, answerRemoveQuestion},
    {Screen::PlaceTradedHorse, placeHorseShowing, true, choosePlaceForHorse},
    {Screen::PlaceHorseQuestion, placeQuestionShowing, true, answerPlaceQuestion},
    {Screen::TradeOffer, tradeOfferShowing, false, composeOffer},
    {Screen::SelectTraders, selectTradersShowing, false, pickTrader},
    {Screen::TradingPhase, tradingShowing, false, chooseTradingAction},
};

}  // namespace

const ScreenRules& tradingScreens() { return kTradingScreens; }

/*
 * Runs the Trading phase. After the skip check and the random draw, music plays and a loop draws
 * one column per alive human player, rewriting each player's tradingSequence and tradingDetails on
 * every frame. "Make a Trade" opens selectTraders, where clicks mark two people with kSelected.
 * nameTraders then writes them into the trade record in player-list order, and makeTrade runs the
 * exchange. tradingDetails is the state these steps share, and clearTradingFields resets it on
 * Cancel or End Trading.
 */
#include "phases/trading_phase.h"

#include <memory>
#include <vector>

#include "model/colour_images.h"
#include "model/font_size.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "phases/trade_screen.h"
#include "screens/cancelled_phase.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"
#include "screens/save_quit_controls.h"
#include "screens/screen_input.h"

namespace {

constexpr int kTextSize = 18;
constexpr int kColumnWidth = 140;
// selectTraders hit-tests only columns 0 to 3.
constexpr int kColumns = 4;
// One year in seven people do not trade.
constexpr int kPreventingDraw = 6;
// tradingDetails is compared against these two strings.
inline constexpr const char* kNotSelected = "notSelected";
inline constexpr const char* kSelected = "Selected";

using People = std::vector<std::shared_ptr<Tplayer>>;

// The alive people in player-list order: column 0, 1, ...
People tradingPeople() {
    People people;
    for (const auto& player : game().playerList.Walk())
        if (player->humanPlayer == 1 && player->alive == 1) people.push_back(player);
    return people;
}

void drawColumn(const Tplayer& player, int column) {
    const int x = kColumnWidth * column;
    // The colour square is loaded again each time a column is drawn.
    plat::DrawImage(plat::LoadImage(squareImage(player.colour), -1), static_cast<float>(x + 59),
                    static_cast<float>(game().gameText->y + 6), 0);
    drawTraderStock(player.index, column);
}

void clearTradingFields() {
    for (const auto& player : game().playerList.Walk()) {
        player->tradingSequence = 0;
        player->tradingDetails = "";
    }
}

enum { kMakeATrade, kEndTrading };
Buttons phaseButtons() {
    const int gy = game().gameText->y;
    return {{.label = "Make a Trade", .box = makeATradeBox(), .x = 62, .y = gy + 55},
            {.label = "End Trading", .box = endTradingBox(), .x = 500, .y = gy + 55}};
}

Buttons selectButtons() {
    return {{.label = "Cancel", .box = selectTradersCancelBox(), .x = 550, .y = game().gameText->y + 55}};
}

bool skipped() {
    const TgameInfo& info = *game().gameInfo;
    // For example, players = 2 with compPlayers = 1 skips the phase, as does having fewer than two
    // alive human players.
    return (info.players <= 2 && info.compPlayers == 1) || tradingPeople().size() < 2;
}

// The record takes the two picked people, trader 1 first in the player list.
void nameTraders() {
    // The counter runs 1 then 2, so the earlier player in the list becomes trader 1 whatever order
    // the clicks came in. Any further Selected player is ignored.
    int trader = 0;
    for (const auto& player : game().playerList.Walk())
        if (player->tradingDetails == kSelected && trader < 2) nameTrader(++trader, *player);
}

}  // namespace

Box makeATradeBox() { return panelBox(60, 59, 165, 80); }
Box endTradingBox() { return panelBox(498, 59, 590, 80); }
Box pickTraderBox(int column) {
    // Each pick box is 30 by 30 and starts 100 pixels into its column. Column 3, for example,
    // spans x 520 to 550.
    const int left = kColumnWidth * column + 100;
    const int gy = game().gameText->y;
    return {left, gy + 50, left + 30, gy + 80};
}
Box selectTradersCancelBox() { return panelBox(551, 50, 600, 80); }

int selectTraders() {
    plat::Delay(1);
    plat::Poll();
    // Only a press made once the screen shows picks: column 0's button lies
    // under "Make a Trade".
    dropStaleGameInput();
    int picked = 0;
    bool cancelled = false;
    const Buttons buttons = selectButtons();
    // The loop ends after two picks or after Cancel.
    while (picked < 2 && !cancelled) {
        tradingFrame().draw();
        drawTradingPanel(kSelectTradersTitle, 270, buttons);
        setFontSize(kTextSize);
        const People people = tradingPeople();
        for (std::size_t c = 0; c < people.size(); ++c) {
            const Tplayer& person = *people[c];
            const int column = static_cast<int>(c);
            // A person who has been picked loses the pick image, and their column stops answering.
            if (person.tradingDetails != kSelected) {
                const Box box = pickTraderBox(column);
                plat::DrawImage(plat::LoadImage(playerImage(person.colour), -1), static_cast<float>(box.left),
                                static_cast<float>(box.top + 2), 0);
            }
            drawColumn(person, column);
        }
        plat::SetColor(255, 255, 255);
        setFontSize(32);

        const ScreenInput in = readScreenInput();
        // A column answers, and shows the hand, only while someone not yet
        // picked stands in it.
        int column = -1;
        // Columns are 140 apart and boxes 30 wide, so at most one column matches.
        for (int c = 0; c < kColumns; ++c)
            if (pickTraderBox(c).contains(in.x, in.y)) column = c;
        // A click on a column with nobody in it, or on someone already picked, does nothing.
        const bool pickable = column >= 0 && column < static_cast<int>(people.size()) &&
                              people[static_cast<std::size_t>(column)]->tradingDetails != kSelected;
        if (in.pressed) {
            handOff();
            if (pickable) {
                people[static_cast<std::size_t>(column)]->tradingDetails = kSelected;
                ++picked;
            } else if (column < 0 && buttons.over(in.x, in.y)) {
                cancelled = true;
                clearTradingFields();
            }
        } else {
            drawHandIf(pickable || buttons.over(in.x, in.y));
        }
        plat::Flip(-1);
    }
    setFontSize(32);
    // With fewer than two picks, which only happens after Cancel, no trade is made.
    if (picked == 2) {
        nameTraders();
        makeTrade();
    }
    return 0;
}

int tradingPhase() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    const bool skip = skipped();
    // The draw is made in every game, so that a seeded game plays the same.
    const int draw = plat::RandomInt(0, 6);
    // The cancellation screen appears only when the phase would otherwise have run.
    if (!skip && draw == kPreventingDraw) {
        showPhaseCancelled(YearPhase::Trading);
        return 0;
    }
    // A skipped phase returns without music or any screen.
    if (skip) {
        setFontSize(32);
        return 0;
    }
    plat::PlaySound(g.sounds->tradingMusic, g.tradingChannel);

    const Buttons buttons = phaseButtons();
    const QuitQuestionScreen quit =
        quitQuestionOver(tradingFrame(), g.tradingChannel, [&] { drawTradingPanel(kTradingTitle, 290, buttons); });
    // Presses left over from before the phase are dropped, so the first frame answers only new
    // input.
    dropStaleGameInput();
    bool ended = false;
    while (!ended) {
        tradingFrame().draw();
        drawTradingPanel(kTradingTitle, 290, buttons);
        setFontSize(kTextSize);
        const People people = tradingPeople();
        for (std::size_t c = 0; c < people.size(); ++c) {
            // All marks are rewritten to kNotSelected on every frame, so picks from the last
            // selection never carry into the next one.
            people[c]->tradingSequence = static_cast<int>(c);
            people[c]->tradingDetails = kNotSelected;
            drawColumn(*people[c], static_cast<int>(c));
        }
        plat::SetColor(255, 255, 255);
        setFontSize(32);

        const ScreenInput in = readScreenInput();
        if (in.acts()) {
            handOff();
            switch (buttons.at(in.x, in.y)) {
                case kMakeATrade:
                    selectTraders();
                    break;
                case kEndTrading:
                    clearTradingFields();
                    // End Trading clears the fields and pauses the music before the loop exits.
                    plat::SetChannelPaused(g.tradingChannel, 1);
                    ended = true;
                    break;
                default:
                    // Any other press is passed to saveQuitControls with the quit screen.
                    saveQuitControls(quit);
            }
        } else {
            // The hand shows over either phase button and over the save and quit controls.
            drawHandIf(buttons.over(in.x, in.y) || pointerOnSaveOrQuit(in.x, in.y));
        }
        plat::Flip(-1);
    }
    setFontSize(32);
    return 0;
}

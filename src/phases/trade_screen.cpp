/*
 * The trade record TTrading keeps each trader's fields as separately named members. TraderFields
 * maps trader 1 or 2 to pointers-to-member, so drawing, hit testing and offering run through one
 * code path for either half, and kStock gives the matching Tplayer stock in the same good order.
 * nameTrader fills one half from a player's stock. makeTrade then loops: each click on an
 * offerable good moves one unit from available to offer for the active trader, and Confirm passes
 * the turn from trader 1 to trader 2. When both confirm, the net horses move on the map and
 * exchange settles the stocks. In every case endTrading resets every player's trading fields and
 * the record.
 */
#include "phases/trade_screen.h"

#include <array>

#include "model/colour_images.h"
#include "model/font_size.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "model/text_outline.h"
#include "phases/traded_horse.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"
#include "screens/message_box.h"
#include "screens/own_panel.h"
#include "screens/screen_input.h"

namespace {

constexpr int kTextSize = 18;
// Trader 2's column is trader 1's moved this far right.
constexpr int kTraderSpacing = 305;
// These are the x positions of each good's count in trader 1's column, in TradeGood order. Trader
// 2 adds 305, so horses stand at 242 for trader 1 and at 547 for trader 2.
constexpr std::array<int, kTradeGoodCount> kCountX = {64, 107, 152, 197, 242};
// How long "No free Territory to place Horse" stays, by who was to place it.
constexpr int kTraderTwoShortMs = 1500;
// When trader 1 gives horses, the message uses kTraderTwoShortMs because trader 2 was the one who
// could not place them. When trader 2 gives, kTraderOneShortMs is used.
constexpr int kTraderOneShortMs = 1000;

// One trader's half of the record.
struct TraderFields {
    // The two arrays are indexed by good in TradeGood order, matching kCountX, goodsIcons and
    // kStock.
    int TTrading::*player;
    std::string TTrading::*colour;
    std::array<int TTrading::*, kTradeGoodCount> available;
    std::array<int TTrading::*, kTradeGoodCount> offer;
};
const TraderFields kTrader1{&TTrading::player1Index,
                            &TTrading::p1Colour,
                            {&TTrading::p1Iron, &TTrading::p1Coal, &TTrading::p1Trees, &TTrading::p1Gold,
                             &TTrading::p1Horses},
                            {&TTrading::p1TradeIron, &TTrading::p1TradeCoal, &TTrading::p1TradeTrees,
                             &TTrading::p1TradeGold, &TTrading::p1TradeHorses}};
const TraderFields kTrader2{&TTrading::player2Index,
                            &TTrading::p2Colour,
                            {&TTrading::p2Iron, &TTrading::p2Coal, &TTrading::p2Trees, &TTrading::p2Gold,
                             &TTrading::p2Horses},
                            {&TTrading::p2TradeIron, &TTrading::p2TradeCoal, &TTrading::p2TradeTrees,
                             &TTrading::p2TradeGold, &TTrading::p2TradeHorses}};
// Any value other than 1 selects trader 2.
const TraderFields& fieldsOf(int trader) { return trader == 1 ? kTrader1 : kTrader2; }

constexpr std::array<int Tplayer::*, kTradeGoodCount> kStock = {&Tplayer::iron, &Tplayer::coal, &Tplayer::trees,
                                                                &Tplayer::gold, &Tplayer::horses};

// Trader 1 gets 0 and any other value gets 305.
int traderShift(int trader) { return trader == 1 ? 0 : kTraderSpacing; }

void image(const plat::ImagePtr& picture, int x, int y) {
    plat::DrawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}

void text(const std::string& s, int x, int y) { drawOutlinedText(s, x, y, kWhite); }

std::array<plat::ImagePtr, kTradeGoodCount> goodsIcons() {
    const TgameInfo& info = *game().gameInfo;
    return {info.ironPic, info.coalPic, info.treesPic, info.goldPic, info.horsePic};
}

Buttons traderButtons(int trader) {
    const int shift = traderShift(trader);
    const int gy = game().gameText->y;
    // The label positions and the hit boxes from tradeConfirmBox and tradeCancelBox shift by the
    // same traderShift.
    return {{.label = "Confirm", .box = tradeConfirmBox(trader), .x = 59 + shift, .y = gy + 55},
            {.label = "Cancel", .box = tradeCancelBox(trader), .x = 240 + shift, .y = gy + 55}};
}
// These values follow the order of traderButtons: Confirm is 0 and Cancel is 1.
enum { kConfirm, kCancel };

void drawTrader(int trader, const TTrading& trading, const plat::ImagePtr& strip) {
    const TraderFields& fields = fieldsOf(trader);
    const int shift = traderShift(trader);
    const int gy = game().gameText->y;
    image(strip, 59 + shift, gy + 6);
    const auto icons = goodsIcons();
    for (int good = 0; good < kTradeGoodCount; ++good) {
        const int x = kCountX[static_cast<std::size_t>(good)] + shift;
        // The count line sits at gy + 5 and the offer line at gy + 25. countX moves a single digit
        // 5 right, so 7 at x = 64 is drawn at 69, while 12 stays at 64.
        const int available = trading.*fields.available[static_cast<std::size_t>(good)];
        text(plat::FromInt(available), countX(available, x), gy + 5);
        image(icons[static_cast<std::size_t>(good)], x + 18, gy + 10);
        text(plat::FromInt(trading.*fields.offer[static_cast<std::size_t>(good)]), x + 8, gy + 25);
    }
}

// The good of the active trader under the pointer that can still be offered.
int offerableGoodAt(int trader, const TTrading& trading, int x, int y) {
    // A good needs both the pointer inside its box and at least one unit still available. A good
    // with nothing left neither accepts clicks nor shows the hand.
    for (int good = 0; good < kTradeGoodCount; ++good)
        if (tradeGoodBox(trader, good).contains(x, y) &&
            trading.*fieldsOf(trader).available[static_cast<std::size_t>(good)] > 0)
            return good;
    // -1 means no good of the active trader can be offered at that point.
    return -1;
}

void offer(int trader, TTrading& trading, int good) {
    const TraderFields& fields = fieldsOf(trader);
    // offerableGoodAt has already checked that available is above 0, so this never goes negative.
    // No code path takes a unit back out of an offer.
    trading.*fields.available[static_cast<std::size_t>(good)] -= 1;
    trading.*fields.offer[static_cast<std::size_t>(good)] += 1;
}

// Moves `count` horses from giver to receiver on the map, one pair of
// screens each. Returns how many could not be placed.
int moveTradedHorses(int giverIndex, int receiverIndex, int count, int shortMs) {
    // The first placement that fails ends the loop and reports the rest. For example, with count
    // 3, if the second transfer fails (moved = 1), the function returns 2.
    for (int moved = 0; moved < count; ++moved) {
        if (transferTradedHorse(giverIndex, receiverIndex) != 0) continue;
        // The beep and message appear once, however many horses are left unplaced.
        plat::PlaySound(game().sounds->noBeep);
        showMessage(kNoFreeTerritoryForHorse, shortMs);
        return count - moved;
    }
    return 0;
}

void exchange(TTrading& trading) {
    const auto first = playerByIndex(trading.player1Index);
    const auto second = playerByIndex(trading.player2Index);
    // If either player index no longer resolves to a player, no stock is changed.
    if (!first || !second) return;
    for (std::size_t good = 0; good < kTradeGoodCount; ++good) {
        // Only the difference changes hands. If trader 1 offers 3 iron and trader 2 offers 1,
        // player 1's iron changes by 1 - 3 = -2 and player 2's by +2.
        const int given = trading.*kTrader1.offer[good];
        const int taken = trading.*kTrader2.offer[good];
        (*first).*kStock[good] += taken - given;
        (*second).*kStock[good] += given - taken;
    }
}

void endTrading() {
    GameState& g = game();
    for (const auto& player : g.playerList.Walk()) {
        // Every player is cleared, not only the two traders.
        player->tradingSequence = 0;
        player->tradingDetails = "";
    }
    g.trading->reset();
    // The font is restored to 32 whether the trade was confirmed or cancelled.
    setFontSize(32);
}

}  // namespace

void nameTrader(int trader, const Tplayer& player) {
    TTrading& trading = *game().trading;
    const TraderFields& fields = fieldsOf(trader);
    trading.*fields.player = player.index;
    trading.*fields.colour = player.colour;
    // Each stock count is copied into the half's available fields, so clicks can offer at most
    // what the player held when named.
    for (std::size_t good = 0; good < kTradeGoodCount; ++good) trading.*fields.available[good] = player.*kStock[good];
}

int countX(int count, int x) { return count >= 10 ? x : x + 5; }

Box tradeGoodBox(int trader, int good) {
    const int left = kCountX[static_cast<std::size_t>(good)] + traderShift(trader);
    const int gy = game().gameText->y;
    // The box is 29 wide and covers the count, the icon and the offer line, from gy + 5 to gy +
    // 44. It ends above the buttons, which start at gy + 52.
    return {left, gy + 5, left + 29, gy + 44};
}
Box tradeConfirmBox(int trader) {
    const int left = 59 + traderShift(trader);
    const int gy = game().gameText->y;
    // Confirm and Cancel are both 50 by 28, 181 pixels apart within one trader's column.
    return {left, gy + 52, left + 50, gy + 80};
}
Box tradeCancelBox(int trader) {
    const int left = 240 + traderShift(trader);
    const int gy = game().gameText->y;
    return {left, gy + 52, left + 50, gy + 80};
}

Frame tradingFrame() { return {.flip = false, .messageLines = false}; }

void drawTradingPanel(const char* title, int titleX, const Buttons& buttons) {
    drawOwnPanel({.title = title, .x = titleX, .y = 485, .tint = kBlack, .colour = kWhite, .fontSize = kTextSize},
                 buttons);
}

void drawTraderStock(int playerIndex, int column) {
    const auto player = playerByIndex(playerIndex);
    if (!player) return;
    const TgameInfo& info = *game().gameInfo;
    // Columns are 140 pixels apart. Iron, coal and trees fill the upper row at gy + 5, and gold
    // and horses the lower row at gy + 25.
    const int c = 140 * column;
    const int gy = game().gameText->y;
    struct Row {
        int count, x, y;
        // This refers to the picture held in gameInfo, which outlives the rows array in this
        // function.
        const plat::ImagePtr& icon;
        int iconX, iconY;
    };
    const Row rows[] = {
        {player->iron, c + 62, gy + 5, info.ironPic, c + 80, gy + 10},
        {player->coal, c + 97, gy + 5, info.coalPic, c + 115, gy + 10},
        {player->trees, c + 132, gy + 5, info.treesPic, c + 150, gy + 10},
        {player->gold, c + 77, gy + 25, info.goldPic, c + 95, gy + 30},
        {player->horses, c + 112, gy + 25, info.horsePic, c + 130, gy + 30},
    };
    for (const Row& row : rows) {
        text(plat::FromInt(row.count), countX(row.count, row.x), row.y);
        image(row.icon, row.iconX, row.iconY);
    }
}

int makeTrade() {
    GameState& g = game();
    TTrading& trading = *g.trading;
    plat::Delay(1);
    plat::Poll();
    // Only a press made once the screen shows counts: the pick buttons lay
    // where trader 1's Confirm and Cancel are.
    dropStaleGameInput();
    // Trader 1 composes first, and Confirm moves active to 2.
    int active = 1;
    bool confirmed = false;
    bool over = false;
    // Both strips are loaded once before the loop instead of on every frame.
    const plat::ImagePtr strip1 = plat::LoadImage(longSquareImage(trading.p1Colour), -1);
    const plat::ImagePtr strip2 = plat::LoadImage(longSquareImage(trading.p2Colour), -1);
    while (!over) {
        // The buttons are rebuilt on every pass because their positions follow the active trader.
        const Buttons buttons = traderButtons(active);
        tradingFrame().draw();
        drawTradingPanel(kTradeScreenTitle, 267, buttons);
        // Only the trader columns are drawn at 18 pixels. The font goes back to 32 before input is
        // read.
        setFontSize(kTextSize);
        drawTrader(1, trading, strip1);
        drawTrader(2, trading, strip2);
        plat::SetColor(255, 255, 255);
        setFontSize(32);

        const ScreenInput in = readScreenInput();
        if (in.pressed) {
            handOff();
            // Goods are tested before buttons. Their boxes end at gy + 44 and the buttons begin at
            // gy + 52, so one press can never hit both.
            const int good = offerableGoodAt(active, trading, in.x, in.y);
            if (good >= 0) {
                offer(active, trading, good);
            } else if (buttons.at(in.x, in.y) == kCancel) {
                over = true;
            } else if (buttons.at(in.x, in.y) == kConfirm) {
                // The second trader composes with the first one's offer in view.
                if (active == 1)
                    active = 2;
                else
                    over = confirmed = true;
            }
        } else {
            // The hand shows only over a good that can still be offered or over a button.
            drawHandIf(offerableGoodAt(active, trading, in.x, in.y) >= 0 || buttons.over(in.x, in.y));
        }
        plat::Flip(-1);
    }

    if (confirmed) {
        // Only the difference in horses moves on the map; what cannot be
        // placed stays with its giver.
        const int net = trading.p1TradeHorses - trading.p2TradeHorses;
        if (net > 0)
            trading.p1TradeHorses -= moveTradedHorses(trading.player1Index, trading.player2Index, net, kTraderTwoShortMs);
        else if (net < 0)
            trading.p2TradeHorses -=
                moveTradedHorses(trading.player2Index, trading.player1Index, -net, kTraderOneShortMs);
        // Exchange runs after the horse moves so that it sees the reduced horse offers.
        exchange(trading);
    }
    // This runs for confirmed and cancelled trades alike.
    endTrading();
    return 0;
}

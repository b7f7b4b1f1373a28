// Trading between people: when the phase runs, who gets a column, how two
// traders are picked, the trade screen and the horses that change places.
#include "phases/trading_phase.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "model/map_click.h"
#include "phases/item_placement.h"
#include "phases/trade_screen.h"
#include "phases/traded_horse.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/people_on_board.h"
#include "support/scripted_player.h"

namespace {

namespace hl = plat::headless;

// Colour names handed to addPerson in player order; people(count) reads the first count of them,
// so it can seat at most four people.
constexpr const char* kColours[] = {"green", "red", "blue", "yellow"};

// Three territories a person in a row: A B C for player 0, D E F for
// player 1, G H I for player 2, J K L for player 3.
class Trading : public ScreenFixture {
protected:
    // Drawing is turned off so that frames pass without touching the frame buffer, while the
    // clock, the frame count and the flip hook go on as usual.
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetDrawing(false);
        hl::SetLimits(600000, 20000);
    }

    // Both board rows hold the first 3 * count letters; for count 2 that is "ABCDEF" twice. Each
    // territory goes to player index / 3, so territories 0 to 2 go to player 0 and 3 to 5 go to
    // player 1, which is the layout the class comment describes.
    void people(int count) {
        const std::string row = std::string("ABCDEFGHIJKL").substr(0, static_cast<std::size_t>(3 * count));
        buildBoard({row, row});
        for (int i = 0; i < count; ++i) addPerson(kColours[i]);
        for (const auto& t : g().territoryList.Walk()) own(t->fileIdentifier, *playerByIndex(t->index / 3));
    }
    Tplayer& player(int i) { return *playerByIndex(i); }
    Tterritory& territory(const std::string& id) { return territoryNamed(id); }
    // Raises the owner's horses count together with the horse on the map, so that the player
    // record and the board stay in step.
    void putHorse(const std::string& id) {
        placeTerritoryItem(territory(id).index, kHorseItem);
        player(territory(id).playerIndex).horses += 1;
    }
    // Counts the player's territories whose horse field is 1.
    int horsesOnMap(int playerIndex) {
        int n = 0;
        for (const auto& t : g().territoryList.Walk()) n += t->playerIndex == playerIndex && t->horse == 1;
        return n;
    }
    // The order iron, coal, trees, gold, horses is also indexed by the kTrade good constants in
    // GoodsAndTheNetHorsesChangeHands, so the two orders must match.
    std::vector<int> stockOf(int i) {
        const Tplayer& p = player(i);
        return {p.iron, p.coal, p.trees, p.gold, p.horses};
    }
    // Sets only the first four goods. Horses are left to putHorse so that the count always matches
    // the map.
    void setStock(int i, std::vector<int> stock) {
        Tplayer& p = player(i);
        p.iron = stock[0];
        p.coal = stock[1];
        p.trees = stock[2];
        p.gold = stock[3];
    }

    // Counts Play events of the named sound in the headless sound log. Pause and other actions are
    // not counted.
    int played(const std::string& sound) {
        int n = 0;
        for (const auto& e : hl::SoundLog()) n += e.action == hl::SoundEvent::Play && e.sound == sound;
        return n;
    }
    // The trading music runs from its start to End Trading.
    bool musicPlayed() { return played("incbin::vlxTrading.ogg") == 1; }
};

// One-draw rule: a phase that is skipped must consume exactly one random number and show no frame.
// A phase that runs gives a column only to alive people.
TEST_F(Trading, ThePhaseNeedsTwoAlivePeopleButAlwaysDraws) {
    struct Case {
        const char* name;
        int players, compPlayers;
        std::vector<int> human, alive;
        bool runs;
    };
    const Case cases[] = {
        {"one person against the computer", 2, 1, {0, 1}, {1, 1}, false},
        {"three people, two eliminated", 3, 0, {1, 1, 1}, {1, 0, 0}, false},
        {"three people, one eliminated", 3, 0, {1, 1, 1}, {0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new fixture, because people() adds players to whatever game is
        // already there.
        ScreenFixture::SetUp();
        hl::SetDrawing(false);
        people(c.players);
        g().gameInfo->compPlayers = c.compPlayers;
        for (int i = 0; i < c.players; ++i) {
            player(i).humanPlayer = c.human[static_cast<std::size_t>(i)];
            player(i).alive = c.alive[static_cast<std::size_t>(i)];
        }
        // A first draw of 6 prevents trading (see OneYearInSevenTradingIsPrevented), so the seed
        // chosen here lets the phase go ahead on that account.
        const int seed = seedWhoseFirstDraw([](int draw) { return draw != 6; });
        // The second value drawn after this seed is recorded, and then the seed is set again, so
        // the phase sees the same sequence. After a skipped phase, the next draw equals secondDraw
        // only if the phase drew exactly once.
        plat::SeedRandom(seed);
        plat::RandomInt(0, 6);
        const int secondDraw = plat::RandomInt(0, 1000000);
        plat::SeedRandom(seed);

        std::vector<int> columns;
        // Records the first flipped frame only. An entry is tradingSequence for a player marked
        // "notSelected", and -1 for a player without a column.
        hl::OnFlip([&](int) {
            if (!columns.empty()) return;
            for (int i = 0; i < c.players; ++i)
                columns.push_back(player(i).tradingDetails == "notSelected" ? player(i).tradingSequence : -1);
        });
        // Clicking End Trading on frame 2 lets a running phase finish. A skipped phase never
        // reaches a frame, so the click is never used.
        hl::Click(endTradingBox().left + 5, endTradingBox().top + 5, hl::When::AtFrame(2));
        tradingPhase();
        hl::OnFlip(nullptr);
        if (c.runs) {
            // In the running case player 0 is dead, so players 1 and 2 get columns 0 and 1.
            EXPECT_EQ((std::vector<int>{-1, 0, 1}), columns) << "the alive people, in list order";
        } else {
            EXPECT_EQ(0, hl::FrameNumber()) << "a skipped phase shows nothing";
            EXPECT_FALSE(musicPlayed());
            EXPECT_EQ(secondDraw, plat::RandomInt(0, 1000000)) << "exactly one draw";
        }
    }
}

// Here the seed makes the first draw 6, so the phase shows the " prevents Trading!" message with a
// noBeep and never starts the music.
TEST_F(Trading, OneYearInSevenTradingIsPrevented) {
    people(2);
    std::vector<std::string> messages;
    hl::OnFlip([&](int) {
        if (!g().gameText->infoBoxTxt.empty()) messages.push_back(g().gameText->infoBoxTxt);
    });
    plat::SeedRandom(seedWhoseFirstDraw([](int draw) { return draw == 6; }));
    tradingPhase();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(std::string::npos, messages.front().find(" prevents Trading!"));
    EXPECT_EQ(1, played("incbin::noBeep.wav"));
    EXPECT_FALSE(musicPlayed());
}

// The scripted player makes one trade and ends trading; each trader's
// choices on the trade screen are given in order, Confirm when they run out.
class ScriptedTrade : public Trading {
protected:
    // Runs one whole trading phase. Every per-trade record is reset first, because the fixture is
    // reused across cases.
    void trade(std::vector<int> pick, std::deque<int> first, std::deque<int> second) {
        screens.clear();
        lastOffered = 0;
        shortSince = shortShownFor = -1;
        // A seed whose first draw is not 6 keeps the phase from being prevented.
        plat::SeedRandom(seedWhoseFirstDraw([](int draw) { return draw != 6; }));
        ScriptedPlayer p;
        bool traded = false;
        // The first decision is Make a Trade and every later one is End Trading, so exactly one
        // trade is made.
        p.decide(Screen::TradingPhase, [&](const Decision&) {
            const int choice = traded ? kEndTrading : kMakeATrade;
            traded = true;
            return choice;
        });
        // The init-capture copies pick into a deque the lambda owns, and mutable lets it pop. When
        // the picks run out, the first offered option is taken.
        p.decide(Screen::SelectTraders, [&, picks = std::deque<int>(pick.begin(), pick.end())](const Decision& d) mutable {
            if (picks.empty()) return d.options.front();
            const int choice = picks.front();
            picks.pop_front();
            return choice;
        });
        // The choice list is chosen by the deciding player. player1Index uses first, and the other
        // trader uses second. first and second are trade()'s own parameters, which live until
        // tradingPhase returns.
        p.decide(Screen::TradeOffer, [&](const Decision& d) {
            std::deque<int>& choices = d.player == g().trading->player1Index ? first : second;
            if (choices.empty()) return kConfirmOffer;
            const int choice = choices.front();
            choices.pop_front();
            return choice;
        });
        // Runs on every screen the scripted player sees, whatever screen it is, before the offer
        // checks.
        p.watch([&](Screen s) {
            screens.push_back(s);
            // How long "No free Territory to place Horse" stood: from its
            // frame to the next one.
            if (shortSince >= 0 && shortShownFor < 0) shortShownFor = hl::Now() - shortSince;
            if (g().gameText->infoBoxTxt == kNoFreeTerritoryForHorse && shortSince < 0) shortSince = hl::Now();
            const TTrading& t = *g().trading;
            // The stock and offer checks apply only while an offer screen is up.
            if (s != Screen::TradeOffer) return;
            traders = {t.player1Index, t.player2Index};
            // Every unit is either still available or in the offer.
            const std::vector<int> one = stockOf(t.player1Index), two = stockOf(t.player2Index);
            // For each trader, five goods in stockOf order: the units still free plus the units in
            // the offer must add up to the player's stock.
            EXPECT_EQ(one, (std::vector<int>{t.p1Iron + t.p1TradeIron, t.p1Coal + t.p1TradeCoal, t.p1Trees + t.p1TradeTrees,
                                             t.p1Gold + t.p1TradeGold, t.p1Horses + t.p1TradeHorses}));
            EXPECT_EQ(two, (std::vector<int>{t.p2Iron + t.p2TradeIron, t.p2Coal + t.p2TradeCoal, t.p2Trees + t.p2TradeTrees,
                                             t.p2Gold + t.p2TradeGold, t.p2Horses + t.p2TradeHorses}));
            // The total of both offers is kept across screens of one trade. It starts from 0
            // because lastOffered is reset at the top of trade().
            const int offered = t.p1TradeIron + t.p1TradeCoal + t.p1TradeTrees + t.p1TradeGold + t.p1TradeHorses +
                                t.p2TradeIron + t.p2TradeCoal + t.p2TradeTrees + t.p2TradeGold + t.p2TradeHorses;
            EXPECT_GE(offered, lastOffered) << "offers only grow";
            lastOffered = offered;
        });
        p.install();
        tradingPhase();
        // The decisions are copied out before the scripted player goes out of scope.
        decisions = p.decisions();
        SCOPED_TRACE("after trading");
        expectGameInvariants();
        // Once the phase ends, the trading record must be empty again. p1Colour and p1TradeHorses
        // are sampled as proof of this.
        EXPECT_EQ("", g().trading->p1Colour) << "the record is reset";
        EXPECT_EQ(0, g().trading->p1TradeHorses);
    }
    // Counts how many times the given screen appeared among the screens watched in the last trade.
    int count(Screen screen) {
        int n = 0;
        for (Screen s : screens) n += s == screen;
        return n;
    }

    // The screens seen during the last trade, one entry per watched screen, in order.
    std::vector<Screen> screens;
    std::vector<ScriptedPlayer::Made> decisions;
    // The two traders' player indices, taken from the last offer screen.
    std::vector<int> traders;
    int lastOffered = 0;
    // The time the no-free-territory message was first seen, or -1 if it was never seen.
    std::int64_t shortSince = -1;
    // How long that message stood, up to the next watched screen; -1 if it was never seen.
    std::int64_t shortShownFor = -1;
};

// Player 2 is picked before player 0, yet player 0 becomes trader 1, because trader 1 is the
// earlier one in the player list. Trader 1 then cancels at once.
TEST_F(ScriptedTrade, TraderOneIsTheFirstPickedInThePlayerList) {
    people(3);
    trade({2, 0}, {kCancelTrade}, {});
    EXPECT_EQ((std::vector<int>{0, 2}), traders);
    EXPECT_TRUE(musicPlayed());
}

// Goods change hands by the difference of the two offers. Horses change hands only as far as the
// receiver's free land allows.
TEST_F(ScriptedTrade, GoodsAndTheNetHorsesChangeHands) {
    struct Case {
        const char* name;
        std::string horses;             // the territories with a horse
        std::deque<int> first, second;  // the two offers, a click each
        int moved;  // horses moved on the map, trader 1 to trader 2 when positive
        int shortMs;  // how long the receiver's lack of room is told, 0 when it has room
    };
    // Short names for the goods each click adds to an offer.
    const int iron = kTradeIron, gold = kTradeGold, horse = kTradeHorses;
    // Example: "trader 2 runs out of room" puts horses on A, B, C (player 0) and D, E (player 1).
    // The net asked for is 3 - 1 = 2, but only F is free, so 1 horse moves and the lack of room is
    // told.
    const Case cases[] = {
        {"trader 1 gives more horses", "ABCD", {horse, horse, horse, iron}, {horse, gold}, 2, 0},
        {"trader 2 gives more horses", "ADE", {iron}, {horse, horse}, -2, 0},
        {"as many horses each way", "AD", {horse}, {horse}, 0, 0},
        {"trader 2 runs out of room", "ABCDE", {horse, horse, horse}, {horse}, 1, 1500},
        {"trader 1 runs out of room", "ABDEF", {}, {horse, horse, horse}, -1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFixture::SetUp();
        hl::SetDrawing(false);
        people(2);
        // Each letter gets a horse, and its owner's count goes up with it.
        for (char id : c.horses) putHorse(std::string(1, id));
        // Player 0 starts with 2 iron and player 1 with 3 gold, enough for every case's iron and
        // gold clicks.
        setStock(0, {2, 0, 0, 0});
        setStock(1, {0, 0, 0, 3});
        const std::vector<int> before0 = stockOf(0), before1 = stockOf(1);

        // Picking 0 and then 1 makes player 0 trader 1.
        trade({0, 1}, c.first, c.second);

        // Counts clicks per good. This assumes the kTrade good constants run from 0 to
        // kTradeGoodCount - 1, in stockOf order.
        int offered[2][kTradeGoodCount] = {};
        for (int good : c.first) offered[0][good] += 1;
        for (int good : c.second) offered[1][good] += 1;
        for (int good = 0; good < kTradeGoodCount; ++good) {
            // For horses, the net is the number the map let move. For the other goods, it is
            // trader 1's clicks minus trader 2's.
            const int net = good == kTradeHorses ? c.moved : offered[0][good] - offered[1][good];
            EXPECT_EQ(before0[static_cast<std::size_t>(good)] - net, stockOf(0)[static_cast<std::size_t>(good)])
                << "good " << good;
            EXPECT_EQ(before1[static_cast<std::size_t>(good)] + net, stockOf(1)[static_cast<std::size_t>(good)])
                << "good " << good;
        }
        int removals = 0;
        for (const auto& m : decisions) removals += m.screen == Screen::RemoveTradedHorse;
        // One RemoveTradedHorse decision is expected for each horse that actually moved, in either
        // direction.
        EXPECT_EQ(std::abs(c.moved), removals) << "one removal screen a horse moved";
        // wanted is the net number of horses asked for. A noBeep sounds exactly when fewer horses
        // moved than were asked for, as in "trader 1 runs out of room": wanted -3, moved -1.
        const int wanted = static_cast<int>(std::count(c.first.begin(), c.first.end(), horse)) -
                           static_cast<int>(std::count(c.second.begin(), c.second.end(), horse));
        EXPECT_EQ(wanted != c.moved ? 1 : 0, played("incbin::noBeep.wav"));
        if (c.shortMs == 0) {
            EXPECT_EQ(-1, shortShownFor);
        } else {
            // The message must stand for at least shortMs, and for less than 100 ms beyond it.
            EXPECT_GE(shortShownFor, c.shortMs);
            EXPECT_LT(shortShownFor, c.shortMs + 100);
        }
    }
}

TEST_F(ScriptedTrade, CancelByEitherTraderChangesNothing) {
    // Each canceller gets a new fixture, the same board and the same stock. Afterwards nothing may
    // differ: not the stock, not the horse on A, and no removal screen.
    for (int canceller : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "trader " << canceller << " cancels");
        ScreenFixture::SetUp();
        hl::SetDrawing(false);
        people(2);
        putHorse("A");
        setStock(0, {3, 1, 0, 0});
        setStock(1, {0, 0, 2, 2});
        const std::vector<int> before0 = stockOf(0), before1 = stockOf(1);
        // With no picks given, the first offered option is taken at each pick. Trader 1 offers
        // iron and a horse and cancels; or trader 2 adds gold and cancels after trader 1 confirms
        // by default.
        if (canceller == 1)
            trade({}, {kTradeIron, kTradeHorses, kCancelTrade}, {});
        else
            trade({}, {kTradeIron, kTradeHorses}, {kTradeGold, kCancelTrade});
        EXPECT_EQ(before0, stockOf(0));
        EXPECT_EQ(before1, stockOf(1));
        EXPECT_EQ(1, territory("A").horse);
        EXPECT_EQ(0, count(Screen::RemoveTradedHorse));
    }
}

// Clicks straight at the screens where the scripted player would never
// click: boxes without a player, a picked column, goods run out, the other
// trader's boxes.
class TradeClicks : public Trading {
protected:
    // Clicks one a pass from frame 2 on.
    void clicks(const std::vector<TPoint>& points) {
        // The clicks are spread one per frame, starting at frame 2.
        int frame = 2;
        for (const TPoint& p : points) {
            hl::Click(p.x, p.y, hl::When::AtFrame(frame));
            frame += 1;
        }
    }
    // The centre of a box, with integer division: a box from 500 to 590 gives 545.
    static TPoint in(const Box& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
};

// With two people, column 3 has no player. Column 0 is clicked twice, then Cancel. p1Colour must
// never be set on any frame.
TEST_F(TradeClicks, AnEmptyColumnOrAPickedOneAddsNoTrader) {
    people(2);
    bool traded = false;
    hl::OnFlip([&](int) { traded = traded || !g().trading->p1Colour.empty(); });
    clicks({in(pickTraderBox(0)), in(pickTraderBox(0)), in(pickTraderBox(3)), in(selectTradersCancelBox())});
    selectTraders();
    EXPECT_FALSE(traded);
    EXPECT_EQ("", player(0).tradingDetails) << "Cancel clears every trading field";
}

// Every player gets a column before selectTraders, so the screen lists all four at once.
TEST_F(TradeClicks, TheFourthPickButtonEndsWhereCancelBegins) {
    people(4);
    for (int i = 0; i < 4; ++i) {
        player(i).tradingSequence = i;
        player(i).tradingDetails = "notSelected";
    }
    const int y = pickTraderBox(3).top + 10;
    std::vector<std::string> details;
    clicks({{550, y}, {551, y}});
    // Records player 3's tradingDetails each time it changes: "Selected" after the click at x 550,
    // and "" after the Cancel at x 551.
    hl::OnFlip([&](int) {
        if (details.empty() || details.back() != player(3).tradingDetails) details.push_back(player(3).tradingDetails);
    });
    selectTraders();
    EXPECT_EQ((std::vector<std::string>{"notSelected", "Selected", ""}), details)
        << "x 550 picks column 3, x 551 cancels";
}

// The trading record is filled in by hand, so makeTrade starts with player 0 (2 iron) as trader 1
// and player 1 (1 gold) as trader 2.
TEST_F(TradeClicks, OnlyTheActiveTradersAvailableGoodsAnswer) {
    people(2);
    setStock(0, {2, 0, 0, 0});
    setStock(1, {0, 0, 0, 1});
    TTrading& t = *g().trading;
    t.player1Index = 0;
    t.p1Colour = "green";
    t.p1Iron = 2;
    t.player2Index = 1;
    t.p2Colour = "red";
    t.p2Gold = 1;
    std::vector<int> offers;
    // Each flip encodes the offer as iron * 10 + gold; 21 means two iron and one gold.
    hl::OnFlip([&](int) { offers.push_back(t.p1TradeIron * 10 + t.p2TradeGold); });
    // The script alternates between trader 1 and trader 2. The clicks that must be ignored are a
    // third iron beyond the 2 available, coal the trader has none of, clicks in the inactive
    // trader's boxes, and a second gold beyond the 1 available.
    clicks({in(tradeGoodBox(1, kTradeIron)), in(tradeGoodBox(1, kTradeIron)), in(tradeGoodBox(1, kTradeIron)),
            in(tradeGoodBox(1, kTradeCoal)), in(tradeGoodBox(2, kTradeGold)), in(tradeConfirmBox(2)),
            in(tradeConfirmBox(1)), in(tradeGoodBox(1, kTradeIron)), in(tradeGoodBox(2, kTradeGold)),
            in(tradeGoodBox(2, kTradeGold)), in(tradeConfirmBox(2))});
    makeTrade();
    EXPECT_EQ(20, offers[6]) << "two iron, the third click and the others ignored";
    EXPECT_EQ(21, offers.back());
    // After both traders confirm, the 2 iron and the 1 gold have changed owners.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 0}), stockOf(0));
    EXPECT_EQ((std::vector<int>{2, 0, 0, 0, 0}), stockOf(1));
    EXPECT_EQ(0, played("incbin::noBeep.wav")) << "ignored clicks are silent";
}

// The giver's horse on A; D, E and F are the receiver's.
class HorseTransfer : public TradeClicks {
protected:
    // Player 0 is the giver and player 1 the receiver. A horse on A is the only horse on the map.
    void SetUp() override {
        TradeClicks::SetUp();
        people(2);
        putHorse("A");
    }
};

// Three cases must return 0 before any frame is shown: the receiver's land is full, the receiver
// has no land, and the giver has no horse on the map.
TEST_F(HorseTransfer, NothingIsShownWithoutAPlaceOrAHorse) {
    for (const char* id : {"D", "E", "F"}) putHorse(id);
    EXPECT_EQ(0, transferTradedHorse(0, 1)) << "the receiver has no free land";
    // The receiver's territories are handed to player 0 for the second case. The loop below gives
    // them back and clears their horses.
    for (const char* id : {"D", "E", "F"}) territory(id).playerIndex = 0;
    EXPECT_EQ(0, transferTradedHorse(0, 1)) << "the receiver has no land";
    for (const char* id : {"D", "E", "F"}) {
        territory(id).playerIndex = 1;
        territory(id).horseRemove();
    }
    territory("A").horseRemove();
    EXPECT_EQ(0, transferTradedHorse(0, 1)) << "the giver's horse is on no territory";
    EXPECT_EQ(0, hl::FrameNumber());
}

TEST_F(HorseTransfer, OnlyTheRightTerritoriesAnswerAndNoChoosesAgain) {
    const TPoint water{8, 100};
    const TPoint a = pointOnTerritory(territory("A").index);
    const TPoint b = pointOnTerritory(territory("B").index);
    const TPoint d = pointOnTerritory(territory("D").index);
    // B, D, the water and the point below it bring no new prompt. Only A, which holds the giver's
    // horse, brings the removal question. A second A is pushed after the first answer, No.
    std::deque<TPoint> script = {b, d, water, {300, 560}, a};
    // Each step waits for its screen to stand a frame (a click given on the
    // frame that first shows a screen may be meant for the one before). A
    // question still stands on the flip after its answer was read, so a
    // screen is answered again only once it has stood for a few frames.
    std::vector<std::string> prompts;
    std::string actedOn;
    int actedAt = -10;
    int shownSince = 0;
    hl::OnFlip([&](int frame) {
        const std::string& line = g().gameText->txt1;
        if (prompts.empty() || prompts.back() != line) {
            prompts.push_back(line);
            shownSince = frame;
        }
        // A step is skipped when input is still pending, when the frame is the first to show the
        // line, or when the same line was acted on less than 3 frames ago.
        if (hl::PendingInput() > 0 || frame == shownSince || (line == actedOn && frame - actedAt < 3)) return;
        actedOn = line;
        actedAt = frame;
        if (line == kRemoveHorsePrompt && !script.empty()) {
            const TPoint p = script.front();
            script.pop_front();
            hl::Click(p.x, p.y);
        } else if (line == removeHorseQuestion().question) {
            // At the first question only two prompts have been seen, so it is answered No. The
            // second question comes after four prompts and is answered Yes.
            const bool yes = prompts.size() > 3;
            const TPoint answer = answerPoint(removeHorseQuestion(), yes);
            hl::Click(answer.x, answer.y);
            if (!yes) script.push_back(a);
        } else if (line == kPlaceTradedHorsePrompt) {
            hl::Click(d.x, d.y);
        } else if (line == placeHorseQuestion().question) {
            const TPoint answer = answerPoint(placeHorseQuestion(), true);
            hl::Click(answer.x, answer.y);
        }
    });
    EXPECT_EQ(1, transferTradedHorse(0, 1));
    EXPECT_EQ((std::vector<std::string>{kRemoveHorsePrompt, removeHorseQuestion().question, kRemoveHorsePrompt,
                                        removeHorseQuestion().question, "", kPlaceTradedHorsePrompt,
                                        placeHorseQuestion().question, ""}),
              prompts);
    EXPECT_EQ(0, territory("A").horse);
    EXPECT_EQ(1, territory("D").horse);
    // A nonzero tile sum shows that the horse on D was given a tile position.
    EXPECT_NE(0, territory("D").horseTileY + territory("D").horseTileX);
    // transferTradedHorse only moves the horse on the map; the players' horse counts stay as they
    // were.
    EXPECT_EQ(1, player(0).horses) << "the counts are the trade's business";
    EXPECT_EQ(0, player(1).horses);
    EXPECT_EQ(0, played("incbin::noBeep.wav"));
}

}  // namespace

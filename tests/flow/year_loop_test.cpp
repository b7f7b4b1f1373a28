/*
 * Drives the year loop through its turn-order, game-loop and victory helpers on a screen fixture
 * with scripted input and time. A helper seats up to four players in fixed colours, and it can
 * make seat 0 the computer. Each test reads the order in which forEachTurn visits players.
 * Game-loop tests schedule key taps at set times and record state at each screen flip, then expect
 * playGame to leave by throwing ReturnToFrontEnd with the shared game state reset. Victory tests
 * set city counts, sequences and alive flags directly, then check findVictor, checkVictory and
 * what the victory screen draws and plays.
 */
#include <memory>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/year_loop.h"
#include "screens/turn_order.h"
#include "support/board_builder.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"

namespace {

class YearLoop : public FlowScreen {
protected:
    // Writes the seat counts into gameInfo and fills g().players from slot 0 up, with colours
    // taken in table order, so count stays within the four colours. Every seat starts human; only
    // computers == 1 turns a seat into the computer, always seat 0, while any other computer count
    // is written to gameInfo alone.
    std::vector<std::shared_ptr<Tplayer>> makePlayers(int count, int computers = 0) {
        g().gameInfo->players = count;
        g().gameInfo->compPlayers = computers;
        std::vector<std::shared_ptr<Tplayer>> made;
        const char* colours[] = {"green", "red", "blue", "yellow"};
        for (int i = 0; i < count; ++i) {
            auto p = Tplayer::Create();
            p->humanPlayer = 1;
            p->colour = colours[i];
            p->determineColours();
            g().players[static_cast<std::size_t>(i)] = p;
            made.push_back(p);
        }
        if (computers == 1) made[0]->compPlayer();
        return made;
    }
    // Player indexes in the order forEachTurn hands players out, leaving out whoever it skips.
    static std::vector<int> turnOrder() {
        std::vector<int> order;
        forEachTurn([&](const std::shared_ptr<Tplayer>& p) { order.push_back(p->index); });
        return order;
    }
    // What playGame and checkVictory must leave behind: empty lists, null cells in every table and
    // grid, and year 1, phase 1 with no quit pending.
    void expectCleared() {
        EXPECT_EQ(g().playerList.Count(), 0);
        EXPECT_EQ(g().territoryList.Count(), 0);
        EXPECT_EQ(g().tileList.Count(), 0);
        EXPECT_EQ(g().boatMovesList.Count(), 0);
        for (const auto& p : g().players) EXPECT_EQ(p, nullptr);
        for (const auto& t : g().territories) EXPECT_EQ(t, nullptr);
        for (const auto& column : g().tileGrid)
            for (const auto& tile : column) EXPECT_EQ(tile, nullptr);
        for (const auto& column : g().boatMoveGrid)
            for (const auto& counter : column) EXPECT_EQ(counter, nullptr);
        EXPECT_EQ(g().gameInfo->turn, 1);
        EXPECT_EQ(g().gameInfo->phase, 1);
        EXPECT_EQ(g().gameInfo->quit, 0);
    }
};

// ---------------------------------------------------------------- turn order

TEST_F(YearLoop, PeopleRotateOncePerYearTheComputerAlwaysGoesFirst) {
    // With three people, each rotation moves the first seat to the back, so after three rotations
    // the order is 0,1,2 again.
    makePlayers(3);
    rotatePlayerOrder();
    EXPECT_EQ(turnOrder(), (std::vector<int>{1, 2, 0}));
    rotatePlayerOrder();
    EXPECT_EQ(turnOrder(), (std::vector<int>{2, 0, 1}));
    rotatePlayerOrder();
    EXPECT_EQ(turnOrder(), (std::vector<int>{0, 1, 2}));

    freshGame();
    // With seat 0 a computer the order never moves: the computer goes first every year and the
    // person follows.
    makePlayers(2, 1);
    for (int year = 1; year <= 3; ++year) {
        rotatePlayerOrder();
        EXPECT_EQ(turnOrder(), (std::vector<int>{0, 1}));
    }
}

TEST_F(YearLoop, EliminatedPlayersKeepTheirPlaceButGetNoTurn) {
    auto players = makePlayers(4);
    players[1]->alive = 0;
    rotatePlayerOrder();  // eliminated players move on with the others
    // Seat 1 was dead when the order rotated, yet it still took sequence 1, and forEachTurn leaves
    // it out.
    EXPECT_EQ(players[1]->currentSequence, 1);
    EXPECT_EQ(turnOrder(), (std::vector<int>{2, 3, 0}));

    // Knocked out by an earlier turn of the same phase: no turn of its own.
    std::vector<int> order;
    // forEachTurn checks alive as each turn comes up, not once at the start, so killing seat 3
    // during seat 2's turn drops it from the same pass.
    forEachTurn([&](const std::shared_ptr<Tplayer>& p) {
        order.push_back(p->index);
        if (p->index == 2) players[3]->alive = 0;
    });
    EXPECT_EQ(order, (std::vector<int>{2, 0}));
}

TEST_F(YearLoop, ShipmentTurnsAreForPeopleOnly) {
    makePlayers(2, 1);
    std::vector<int> order;
    // forEachHumanTurn passes over the computer in seat 0 and visits only seat 1.
    forEachHumanTurn([&](const std::shared_ptr<Tplayer>& p) { order.push_back(p->index); });
    EXPECT_EQ(order, (std::vector<int>{1}));
}

// ---------------------------------------------------------------- the loop

TEST_F(YearLoop, YearsPassUntilEscapeThenTheGameIsClearedForTheMenu) {
    auto players = makePlayers(3);
    buildBoard({"AAB", "ACB"});
    // Each year opens with its message box; record the year and turn order it shows.
    std::vector<int> years;
    std::vector<std::vector<int>> orders;
    // Each year's message box flips the screen, so each call stands for one year; the text is
    // "Year N" for the current turn, and infoBoxTxtLength is expected to be 7 every time.
    hl::OnFlip([&](int) {
        years.push_back(g().gameInfo->turn);
        orders.push_back(turnOrder());
        EXPECT_EQ(g().gameText->infoBoxTxt, "Year " + std::to_string(g().gameInfo->turn));
        EXPECT_EQ(g().gameText->infoBoxTxtLength, 7);
    });
    // Pressed while year 3's message shows, read once its Development phase is over.
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(2500));

    // Mode 0 is not a loaded game, so the order rotates before year 1 and the first year already
    // shows 1,2,0.
    EXPECT_THROW(playGame(0, emptyYear()), ReturnToFrontEnd);

    EXPECT_EQ(years, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0], (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(orders[1], (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(orders[2], (std::vector<int>{0, 1, 2}));
    // One production beep for each of the three years, and the loop must end within 600 ms of the
    // escape at 2500 ms.
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 3);
    EXPECT_LT(hl::Now(), 3100);
    expectCleared();
    // Nothing of the old game is left within reach, not even through a cell.
    EXPECT_EQ(players[0].use_count(), 1);
}

TEST_F(YearLoop, ALoadedGameKeepsItsOrderForTheYearItWasSavedIn) {
    makePlayers(3);
    std::vector<std::vector<int>> orders;
    // A loaded game shows its saved year in the saved order 0,1,2 and rotates only when the next
    // year starts; the escape at 1500 ms lands in that second year.
    hl::OnFlip([&](int) { orders.push_back(turnOrder()); });
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(1500));
    EXPECT_THROW(playGame(1, emptyYear()), ReturnToFrontEnd);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(orders[1], (std::vector<int>{1, 2, 0}));
}

TEST_F(YearLoop, ALoadedGameInALaterPhaseRotatesAtTheNextYear) {
    makePlayers(3);
    // Loaded in phase 3, the rest of the saved year opens no year message, so the single flip
    // belongs to the next year and is already rotated to 1,2,0.
    g().gameInfo->phase = 3;
    std::vector<std::vector<int>> orders;
    hl::OnFlip([&](int) { orders.push_back(turnOrder()); });
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(500));
    EXPECT_THROW(playGame(1, emptyYear()), ReturnToFrontEnd);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0], (std::vector<int>{1, 2, 0}));
}

TEST_F(YearLoop, AnEscapeCountedBeforeTheFirstYearEndsTheGameAtOnce) {
    makePlayers(2);
    // Poll registers the tap before playGame runs, so the loop ends before any year draws a frame
    // or beeps.
    hl::TapKey(plat::KEY_ESCAPE);
    plat::Poll();
    EXPECT_THROW(playGame(0, emptyYear()), ReturnToFrontEnd);
    EXPECT_EQ(hl::FrameNumber(), 0);
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 0);
    expectCleared();
}

TEST_F(YearLoop, AnUnknownPhaseRunsNothingAndWaitsForEscapeWithoutSpinning) {
    makePlayers(2);
    // Phase 9 matches no phase, so no frame is drawn, yet the clock still advances to the escape
    // at 2000 ms.
    g().gameInfo->phase = 9;
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(2000));
    EXPECT_THROW(playGame(0, emptyYear()), ReturnToFrontEnd);
    EXPECT_EQ(hl::FrameNumber(), 0);
    EXPECT_GE(hl::Now(), 2000);
}

// ---------------------------------------------------------------- victory

TEST_F(YearLoop, WhoWinsAfterConquest) {
    // One seat's city count, its citySequence place and its alive flag.
    struct Seat {
        int cities, citySequence, alive;
    };
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        int citiesToWin;
        int winner;  // player index, -1 for nobody
    };
    // Taken together, these cases require a candidate to be alive, in citySequence 1 or 2, and
    // hold at least citiesToWin cities. Two equal candidates cancel out, the larger candidate
    // wins, and a sole survivor wins with any number of cities.
    const Case cases[] = {
        {"shared lead holds both off", {{6, 1, 1}, {6, 2, 1}, {1, 3, 1}}, 6, -1},
        {"the larger of two candidates wins", {{6, 2, 1}, {7, 1, 1}, {1, 3, 1}}, 6, 1},
        {"rank 3 is no candidate", {{2, 1, 1}, {2, 2, 1}, {8, 3, 1}}, 6, -1},
        {"too few cities", {{5, 1, 1}, {0, 2, 1}}, 6, -1},
        {"the last one alive wins with any cities", {{0, 2, 0}, {2, 1, 1}, {0, 3, 0}}, 6, 1},
        {"an eliminated player is no candidate", {{8, 1, 0}, {3, 2, 1}, {1, 3, 1}}, 6, -1},
        {"a smaller candidate changes nothing", {{8, 1, 1}, {7, 2, 1}}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        auto players = makePlayers(static_cast<int>(c.seats.size()));
        g().gameInfo->cities = c.citiesToWin;
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            players[i]->cities = c.seats[i].cities;
            players[i]->citySequence = c.seats[i].citySequence;
            players[i]->alive = c.seats[i].alive;
        }
        auto winner = findVictor();
        EXPECT_EQ(winner ? winner->index : -1, c.winner);
        // With no winner, checkVictory returns 0 and leaves the victory record at 0 cities and
        // player -1.
        if (c.winner < 0) {
            EXPECT_EQ(checkVictory(), 0);
            EXPECT_EQ(g().victory->cities, 0);
            EXPECT_EQ(g().victory->playerIndex, -1);
        }
    }
}

TEST_F(YearLoop, VictoryPaintsTheMapInTheWinnersColourAndEndsTheGameOnAClick) {
    auto players = makePlayers(2);
    const int territories = buildBoard({"AAAAAAAA", "AAAABBBB", "0000BBBB"});
    ASSERT_EQ(territories, 2);
    // Seat 0 is dead, so seat 1 wins as the last one alive with only 2 cities.
    players[0]->alive = 0;
    players[1]->cities = 2;
    std::vector<std::int64_t> flips;
    std::string message;
    hl::Rgba lastTile{};
    // Each flip records its time, the message and the colour at (88, 24): 5*16+8 and 1*16+8 give
    // the middle of column 5, row 1, a B cell in "AAAABBBB".
    hl::OnFlip([&](int) {
        flips.push_back(hl::Now());
        message = g().gameText->txt1;
        lastTile = hl::Pixel(5 * 16 + 8, 1 * 16 + 8);  // a tile of the second territory
    });
    hl::Click(300, 300, hl::When::AtTime(2000));

    EXPECT_THROW(checkVictory(), ReturnToFrontEnd);

    EXPECT_EQ(message, "** Congratulations! Hail to the Victor! **");
    // One territory every 250 ms, then the same frame until the click.
    ASSERT_GE(flips.size(), 3u);
    EXPECT_GE(flips[0], 250);
    EXPECT_GE(flips[1], flips[0] + 250);
    EXPECT_GE(flips.back(), 1990);
    // Fanfare and menu music must both start at time 0, each on its own channel; the menu channel
    // is paused once, at or after the 2000 ms click.
    const int fanfare = hl::ChannelIndex(g().fanfareChannel);
    const int menu = hl::ChannelIndex(g().menuChannel);
    bool fanfareOnItsChannel = false, menuMusicOnItsChannel = false;
    for (const auto& e : hl::SoundLog()) {
        if (e.action != hl::SoundEvent::Play || e.time != 0) continue;
        fanfareOnItsChannel |= e.sound == "incbin::vlxFanFare.ogg" && e.channel == fanfare;
        menuMusicOnItsChannel |= e.sound == "incbin::vlxMainMenu.ogg" && e.channel == menu;
    }
    EXPECT_TRUE(fanfareOnItsChannel);
    EXPECT_TRUE(menuMusicOnItsChannel);
    const auto pauses = pauseTimes(menu);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_GE(pauses[0], 2000);
    // After the click ends the screen by throwing, the game is cleared and the victory record is
    // reset to player -1.
    expectCleared();
    EXPECT_EQ(g().victory->playerIndex, -1);

    // The tile showed the winner's land picture.
    plat::Cls();
    // makePlayers gave seat 1 the colour "red", and the painted tile must match redLand.png drawn
    // on its own.
    plat::DrawImage(plat::LoadImage("incbin::redLand.png", -1), 0, 0, 0);
    EXPECT_TRUE(hl::Pixel(8, 8) == lastTile);
}

TEST_F(YearLoop, VictoryAlsoEndsOnATypedKey) {
    auto players = makePlayers(2);
    buildBoard({"AB"});
    players[1]->alive = 0;
    // Poll takes the text typed before the screen opens, so it cannot end the victory screen;
    // character 8 at 1000 ms is ignored, and 'x' at 1500 ms ends it within 50 ms.
    hl::TypeText("typed during the game");
    plat::Poll();
    hl::TypeChar(8, hl::When::AtTime(1000));  // below 9: not an answer
    hl::TypeChar('x', hl::When::AtTime(1500));
    EXPECT_THROW(checkVictory(), ReturnToFrontEnd);
    EXPECT_GE(hl::Now(), 1500);
    EXPECT_LT(hl::Now(), 1550);
}

// Enter, Escape and Tab are typed characters of 9 or more; Backspace is not.
TEST_F(YearLoop, VictoryEndsOnEnterEscapeOrTab) {
    for (int key : {int(plat::KEY_ENTER), int(plat::KEY_ESCAPE), int(plat::KEY_TAB)}) {
        SCOPED_TRACE(key);
        auto players = makePlayers(2);
        buildBoard({"AB"});
        players[1]->alive = 0;
        // The clock carries on across iterations, so key times are set relative to this
        // iteration's start.
        const std::int64_t start = hl::Now();
        // Backspace at +1000 ms must not end the screen; the tested key at +1500 ms must end it
        // within 50 ms.
        hl::TapKey(plat::KEY_BACKSPACE, hl::When::AtTime(start + 1000));
        hl::TapKey(key, hl::When::AtTime(start + 1500));
        EXPECT_THROW(checkVictory(), ReturnToFrontEnd);
        EXPECT_GE(hl::Now(), start + 1500);
        EXPECT_LT(hl::Now(), start + 1550);
    }
}

}  // namespace

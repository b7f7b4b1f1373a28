// The computer's four choosers: their score sheets on one small board, ties,
// what each places and counts, the blink and the waits, and a computer with
// nowhere to put the item.
#include "phases/computer_placements.h"

#include <map>
#include <string>
#include <vector>

#include "support/phase_board.h"

namespace {

namespace hl = plat::headless;

// The computer (player 0) owns A, C, D and H; the person B and E. A borders
// B and D, D borders A and E; C and H touch no land. A has no coast.
const std::vector<std::string> kBoard = {
    "AAB0CC0H",
    "AAB0CC0H",
    "DDE0000H",
};

class ComputerPlacements : public PhaseBoard {
protected:
    void SetUp() override {
        PhaseBoard::SetUp();
        hl::SetDrawing(false);
    }
    void setUpBoard(const std::vector<std::string>& rows, const std::string& computers, const std::string& people) {
        buildBoard(rows);
        addPlayers(2, true);
        own(computers, 0);
        own(people, 1);
    }
    void setUpScoredBoard() {
        setUpBoard(kBoard, "ACDH", "BE");
        territory("A").horse = 1;
        territory("E").weapon = 1;
        territory("B").city = 1;
        const std::pair<const char*, int Tterritory::*> resources[] = {
            {"A", &Tterritory::trees}, {"C", &Tterritory::gold}, {"D", &Tterritory::iron}, {"H", &Tterritory::coal}};
        for (const auto& [id, flag] : resources) {
            territory(id).resources = 1;
            territory(id).*flag = 1;
        }
    }
    // The overall score each candidate's sheet was given, by map character.
    std::map<std::string, int> scores() {
        std::map<std::string, int> byId;
        for (const auto& t : g().territoryList.Walk()) {
            const auto& sheet = g().territoryPickers[static_cast<std::size_t>(t->index)];
            if (sheet) byId[t->fileIdentifier] = sheet->overallScore;
        }
        return byId;
    }
};

struct Chooser {
    const char* name;
    int (*choose)();
    std::map<std::string, int> scores;
    std::string chosen;
};

TEST_F(ComputerPlacements, EachChooserScoresItsCandidatesAndTakesTheBest) {
    const Chooser choosers[] = {
        // defence - attack + owned - 2 x enemy, 5 off without an own neighbour
        {"stockpile", compPlaceStockPile, {{"A", 0}, {"C", -4}, {"D", -2}, {"H", -4}}, "A"},
        // resource weight + owned
        {"city", compPlaceCity, {{"A", 3}, {"C", 5}, {"D", 4}, {"H", 3}}, "C"},
        // defence without a weapon - gold - attack - owned, + 3 without an
        // own, + 3 without an enemy neighbour; the lowest wins
        {"weapon", compPlaceWeapon, {{"A", 0}, {"C", 6}, {"D", -2}, {"H", 7}}, "D"},
        // defence + gold - attack, coastal territories only; the lowest wins
        {"boat", compPlaceBoat, {{"C", 2}, {"D", -1}, {"H", 1}}, "D"},
    };
    for (const Chooser& c : choosers) {
        SCOPED_TRACE(c.name);
        freshGame();
        setUpScoredBoard();
        // Whatever the last attack left in the record must not count.
        g().fight->attackingPlayer = 3;
        g().fight->overallDefendingScore = 40;
        g().fight->fileIdentifier = "E";
        c.choose();
        EXPECT_EQ(c.scores, scores());
        Tterritory& chosen = territory(c.chosen);
        const int placed = chosen.stockPile + chosen.city + chosen.weapon + chosen.boats;
        EXPECT_EQ(1, placed);
        EXPECT_EQ(0, g().pickerList.Count());
        EXPECT_EQ(0, g().adjacentTileList.Count());
        EXPECT_EQ("", g().fight->fileIdentifier);
        EXPECT_EQ(-1, g().fight->attackingPlayer);
        EXPECT_EQ("", g().gameText->txt1);
    }
}

TEST_F(ComputerPlacements, WhatEachChooserCounts) {
    setUpScoredBoard();
    Tplayer& computer = player(0);
    compPlaceStockPile();
    EXPECT_EQ(0, computer.weapons + computer.cities + computer.boats);
    compPlaceCity();
    EXPECT_EQ(1, computer.cities);
    EXPECT_EQ(1, territory("C").resDoubled);
    for (const auto& tile : g().tileList.Walk()) EXPECT_EQ(tile->fileIdentifier == "C" ? 1 : 0, tile->city);
    compPlaceWeapon();
    EXPECT_EQ(1, computer.weapons);
    // D's weapon and C's city make H the weakest coast now; its first port
    // lies left of it.
    compPlaceBoat();
    EXPECT_EQ(1, computer.boats);
    EXPECT_EQ(1, territory("H").boats);
    const auto& port = g().tileGrid[6][0];
    EXPECT_EQ(1, port->boat);
    EXPECT_EQ(territory("H").index, port->boatTerritoryIndex);
    EXPECT_EQ(0, player(1).weapons + player(1).cities + player(1).boats);
}

// Equal best scores go to the lower territory number, for the highest and
// the lowest rule alike.
TEST_F(ComputerPlacements, TiesGoToTheLowerTerritory) {
    for (auto choose : {compPlaceStockPile, compPlaceCity, compPlaceWeapon, compPlaceBoat}) {
        freshGame();
        setUpBoard({"A0B"}, "AB", "");
        choose();
        const Tterritory& a = territory("A");
        EXPECT_EQ(1, a.stockPile + a.city + a.weapon + a.boats);
        const Tterritory& b = territory("B");
        EXPECT_EQ(0, b.stockPile + b.city + b.weapon + b.boats);
    }
}

TEST_F(ComputerPlacements, TheChoiceBlinksThenTheComputerPauses) {
    struct Timing {
        int (*choose)();
        const char* message;
        int pauseMs;
    };
    const Timing timings[] = {{compPlaceStockPile, kComputerPlacingStockPile, 1000},
                              {compPlaceCity, kComputerPlacingCity, 2000},
                              {compPlaceWeapon, kComputerPlacingWeapon, 1000},
                              {compPlaceBoat, kComputerPlacingBoat, 1000}};
    for (const Timing& t : timings) {
        SCOPED_TRACE(t.message);
        freshGame();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        hl::SetDrawing(false);
        setUpScoredBoard();
        int toggles = 0, highlighted = 0, lastBlink = g().gameInfo->frame;
        std::int64_t lastFrameAt = 0;
        hl::OnFlip([&](int) {
            if (g().gameText->txt1 == t.message) {
                highlighted += 1;
                toggles += g().gameInfo->frame != lastBlink;
                lastBlink = g().gameInfo->frame;
            }
            lastFrameAt = hl::Now();
        });
        const std::int64_t start = hl::Now();
        t.choose();
        const std::int64_t end = hl::Now();
        EXPECT_GE(lastFrameAt - start, 1500);
        EXPECT_LE(lastFrameAt - start, 1500 + 50);
        EXPECT_EQ(t.pauseMs, end - lastFrameAt);
        // A toggle once more than 100 ms have passed: every seventh frame.
        EXPECT_GE(toggles, 12);
        EXPECT_LE(toggles, 15);
        EXPECT_GT(highlighted, 80);
        EXPECT_EQ(t.choose == compPlaceCity ? 1 : 0, plays("incbin::city.ogg"));
        hl::OnFlip(nullptr);
    }
}

// Nothing to choose from: no message, no blink, no territory 0 by default.
TEST_F(ComputerPlacements, WithoutACandidateNothingHappens) {
    setUpBoard(kBoard, "", "ABCDEH");
    for (auto choose : {compPlaceStockPile, compPlaceCity, compPlaceWeapon, compPlaceBoat}) choose();
    EXPECT_EQ(0, hl::FrameNumber());
    for (const auto& t : g().territoryList.Walk())
        EXPECT_EQ(0, t->stockPile + t->city + t->weapon + t->boats) << t->fileIdentifier;
    EXPECT_EQ(0, player(0).cities + player(0).weapons + player(0).boats);
}

}  // namespace

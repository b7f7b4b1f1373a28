// The computer's attack: its choice of target, a boat joining, and what a
// repulse takes from it.
#include "phases/computer_attack.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "phases/attack_resolution.h"
#include "support/conquest_board.h"

namespace {

namespace hl = plat::headless;

class ComputerAttack : public ConquestBoard {
protected:
    // The computer is player 0, the person player 1.
    void board(const std::vector<std::string>& rows, const std::string& computers, const std::string& persons) {
        buildBoard(rows);
        addPlayers(2, true);
        own(computers, 0);
        own(persons, 1);
    }

    // Runs the attack, noting the texts it showed on the way.
    int attack(int n = 1) {
        hl::RecordTexts(true);
        hl::OnFlip([this, n](int) {
            const std::string& box = g().gameText->infoBoxTxt;
            if (!box.empty() && (shown.empty() || shown.back() != box)) {
                shown.push_back(box);
                shownLengths.push_back(g().gameText->infoBoxTxtLength);
            }
            for (int s = 0; s <= 20; ++s)
                if (hl::FrameShowsText("Attack Str: " + std::to_string(s))) attackShown = s;
            if (hl::FrameShowsText(kComputerAttackTurn + std::to_string(n))) announced = true;
        });
        const int result = computerAttack(n);
        hl::OnFlip(nullptr);
        return result;
    }

    bool boatAt(int x, int y, const std::string& id) {
        const Ttiles& tile = *g().tileGrid[x][y];
        return tile.boat == 1 && tile.boatTerritoryIndex == territory(id).index;
    }

    // Nothing left behind by the scoring.
    void expectClearedUp() {
        EXPECT_EQ(0, g().pickerList.Count());
        EXPECT_EQ(0, g().adjacentTileList.Count());
        EXPECT_EQ("", g().gameText->txt1);
    }

    std::vector<std::string> shown;
    std::vector<int> shownLengths;
    int attackShown = -1;
    bool announced = false;
};

TEST_F(ComputerAttack, NothingBorderingAndNoBoatsMeansNoAttack) {
    board({"AA0CC", "AA0CC"}, "A", "C");
    EXPECT_EQ(kAttackRepulsed, attack());
    EXPECT_EQ("", g().fight->fightText);
    EXPECT_EQ(1, territory("C").playerIndex);
    EXPECT_EQ(0, plays("incbin::vlxAttackSE.ogg"));
    expectClearedUp();
}

// The person has no territory left, as after a first attack that took the
// last one: no attack, and nothing scored.
TEST_F(ComputerAttack, NoTargetAtAllMeansNoAttack) {
    board({"AA0CC", "AA0CC"}, "AC", "");
    EXPECT_EQ(kAttackRepulsed, attack(2));
    EXPECT_EQ("", g().fight->fightText);
    EXPECT_FALSE(announced);
    expectClearedUp();
}

// P and Q score alike; the earlier in the territory list is attacked, and
// with a weapon beside both the attack cannot fail in year 1.
TEST_F(ComputerAttack, TiesGoToTheEarlierTerritory) {
    board({"PPXXQQ", "PPXXQQ"}, "X", "PQ");
    putWeapon("X");
    EXPECT_EQ(kAttackSucceeded, attack());
    EXPECT_EQ(0, territory("P").playerIndex);
    EXPECT_EQ(1, territory("Q").playerIndex);
    EXPECT_TRUE(announced);
    EXPECT_EQ(4, attackShown);
    EXPECT_EQ("Attack is Successful", g().fight->fightText);
    expectClearedUp();
}

// C borders nothing of the computer's, but A's boat sails with its weapon and
// horse straight to C's first free port and adds 3 + 1 + 1.
TEST_F(ComputerAttack, ABoatJoinsForATargetItDoesNotBorder) {
    board({"AA000CC", "AA000CC"}, "A", "C");
    putBoat("A", 2, 0);
    putWeapon("A");
    putHorse("A");
    EXPECT_EQ(kAttackSucceeded, attack());
    EXPECT_EQ(5, attackShown);
    EXPECT_EQ(std::vector<std::string>{kBoatJoiningAttack}, shown);
    // The box centres the message on one place more than its 20 characters.
    EXPECT_EQ(std::vector<int>{21}, shownLengths);
    EXPECT_TRUE(boatAt(4, 0, "C"));
    EXPECT_FALSE(g().tileGrid[2][0]->boat == 1);
    EXPECT_EQ("A:00 C:11", items("AC"));
    EXPECT_EQ(0, territory("A").boats);
    EXPECT_EQ(1, territory("C").boats);
    EXPECT_EQ(0, territory("C").playerIndex);
    expectClearedUp();
}

// C's only ports all hold boats: no boat can join, and C is not attacked.
TEST_F(ComputerAttack, FullPortsMeanNoBoat) {
    board({"AA", "AA", "", "", "", "00000C"}, "A", "C");
    putBoat("A", 2, 0);
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) putBoat("C", x, y);
    EXPECT_EQ(kAttackRepulsed, attack());
    EXPECT_EQ("", g().fight->fightText);
    EXPECT_TRUE(boatAt(2, 0, "A"));
    EXPECT_EQ(1, territory("A").boats);
    EXPECT_EQ(4, territory("C").boats);
    expectClearedUp();
}

// C holds a weapon: the boat's weapon cannot go ashore, still adds its 3, and
// is lost.
TEST_F(ComputerAttack, AJoinedBoatsWeaponIsLostWhereTheTargetHasOne) {
    board({"AA000CC", "AA000CC"}, "A", "C");
    putBoat("A", 2, 0);
    putWeapon("A");
    putWeapon("C");
    attack();
    EXPECT_EQ(3 + 1, attackShown);
    EXPECT_EQ("A:00 C:10", items("AC"));
    EXPECT_EQ(0, noBeeps());
}

// A repulse sinks the boat that joined; what it could not set down is gone
// with it, and the target keeps its own units and boats.
TEST_F(ComputerAttack, ARepulseSinksTheJoinedBoat) {
    board({"AA", "AA", "", "", "", "00000C"}, "A", "C");
    putBoat("A", 2, 0);
    putWeapon("A");
    putHorse("A");
    Tterritory& c = territory("C");
    c.city = 1;
    player(1).cities = 1;
    putWeapon("C");
    putHorse("C");
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}}) putBoat("C", x, y);
    // 5 against 1 + 1 + 1 + 3 + 3 boats: year 1's luck cannot close it.
    EXPECT_EQ(kAttackRepulsed, attack());
    EXPECT_EQ(5, attackShown);
    EXPECT_EQ("Attack is Repulsed", g().fight->fightText);
    EXPECT_EQ(1, c.playerIndex);
    EXPECT_EQ(3, c.boats);
    EXPECT_FALSE(g().tileGrid[5][6]->boat == 1);
    EXPECT_EQ("A:00 C:11", items("AC"));
    EXPECT_EQ(0, territory("A").boats);
    EXPECT_TRUE(landShows("C", player(1).colour));
    expectClearedUp();
}

// The target blinks at the computer's pace under "Computer Attack Turn #n",
// then the suspense shows both strengths on their banners.
TEST_F(ComputerAttack, TheAttackIsShownWithItsStrengths) {
    board({"PPXX", "PPXX"}, "X", "P");
    std::vector<int> blink;
    bool suspenseShown = false;
    hl::RecordTexts(true);
    hl::OnFlip([&](int) {
        if (g().gameText->txt1 == std::string(kComputerAttackTurn) + "1") blink.push_back(g().gameInfo->frame);
        if (!suspenseShown && hl::FrameShowsText("Defence Str: 1") && hl::FrameShowsText("Attack Str: 1")) {
            suspenseShown = true;
            if (const char* look = std::getenv("VELMARAN_LOOK"))
                hl::SaveFrame(std::string(look) + "/computer_attack.png");
        }
    });
    computerAttack(1);
    EXPECT_TRUE(suspenseShown);
    int toggles = 0;
    for (std::size_t i = 1; i < blink.size(); ++i) toggles += blink[i] != blink[i - 1];
    // 1500 ms at a little over 100 ms (a toggle waits for the next frame).
    EXPECT_GE(toggles, 11);
    EXPECT_LE(toggles, 15);
}

}  // namespace

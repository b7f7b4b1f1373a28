// The Conquest phase: each player's turn panel, the attack number, the
// messages after an attack and the units counted anew.
#include "phases/conquest_phase.h"

#include <string>

#include "phases/attack_planning.h"
#include "phases/computer_attack.h"
#include "phases/locate_screens.h"
#include "phases/locate_territory.h"
#include "support/conquest_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

class ConquestPhase : public ConquestBoard {
protected:
    void SetUp() override {
        ConquestBoard::SetUp();
        g().gameInfo->phase = 5;
    }

    static Steps::Act press(ConquestButton button) { return Steps::clickIn(conquestButtons(1)[button].box); }
    static Steps::Act press(PlanningButton button) {
        Tfight f;
        return Steps::clickIn(planningButtons(f, *game().playerList.At(0))[button].box);
    }
    // The turn panel as it stands at attack number n.
    static Steps::Showing panelAt(int n) {
        return [n] {
            return hl::FrameShowsText(kConquestTitle) && hl::FrameShowsText("End Conquest") &&
                   (n > 2 || hl::FrameShowsText("Plan Attack #" + std::to_string(n)));
        };
    }
    // Which of the panel's offers the last frame showed.
    static std::string offers() {
        std::string out;
        for (const char* label : {"Plan Attack #1", "Plan Attack #2", "Plan Attack #3", "Plan Attack #4",
                                  "Move StockPile", "End Conquest"})
            if (hl::FrameShowsText(label)) out += (out.empty() ? "" : "|") + std::string(label);
        return out;
    }
    // C, player 1's, against B and G with their weapons: 8 against 1 or 5,
    // which year 1's luck cannot turn.
    void strongAttacker() {
        landAndSea();
        putWeapon("B");
        putWeapon("G");
    }
};

// Player 0 cancels, plans again, and is repulsed: the attack number stays
// after Cancel and the repulse ends the attacking, though not the turn.
// Player 1 then ends at once.
TEST_F(ConquestPhase, ARepulseEndsTheAttacksAndCancelKeepsTheNumber) {
    buildBoard({"AACC", "AACC"});
    addPlayers(2);
    own("A", 0);
    own("C", 1);
    putWeapon("C");
    std::string afterCancel, afterRepulse;
    TPoint pointerAfterRepulse;
    Steps steps;
    steps.on(panelAt(1), press(kPlanAttackButton))
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()))
        .on(panelAt(1),
            [&] {
                afterCancel = offers();
                press(kPlanAttackButton)();
            })
        .on(Steps::prompt(kAttackWherePrompt), clickOn("C"))
        .on(Steps::text("Attack"), press(kAttackButton))
        // A click while the result stands is meant for nothing.
        .on(Steps::message("Attack is Repulsed"), press(kEndConquestButton))
        .on(panelAt(3),
            [&] {
                afterRepulse = offers();
                pointerAfterRepulse = {plat::MouseX(), plat::MouseY()};
                press(kEndConquestButton)();
            })
        .on(panelAt(1), press(kEndConquestButton));
    steps.install();
    EXPECT_EQ(0, conquestPhase());
    EXPECT_TRUE(steps.done());
    EXPECT_EQ("Plan Attack #1|End Conquest", afterCancel);
    EXPECT_EQ("End Conquest", afterRepulse);
    EXPECT_EQ(470, pointerAfterRepulse.x);
    EXPECT_EQ(560, pointerAfterRepulse.y);
    EXPECT_EQ(1, plays("incbin::vlxConquest.ogg"));
}

// A success offers a second attack or the stockpile move; moving the
// stockpile takes both away. The captured C's horse and weapon leave the
// defender's counts.
TEST_F(ConquestPhase, ASuccessOffersASecondAttackOrTheStockpileMove) {
    strongAttacker();
    // D goes to player 1, who thus survives the loss of C.
    own("D", 1);
    player(0).territories -= 1;
    putHorse("C");
    putWeapon("C");
    placeTerritoryItem(territory("A").index, kStockPileItem);
    std::string afterSuccess, afterMove;
    Steps steps;
    steps.on(panelAt(1), press(kPlanAttackButton))
        .on(Steps::prompt(kAttackWherePrompt), clickOn("C"))
        .on(Steps::text("Attack"), press(kAttackButton))
        .on(Steps::message("Attack is Successful"), Steps::nothing())
        .on(panelAt(2),
            [&] {
                afterSuccess = offers();
                EXPECT_EQ(70, plat::MouseX());
                EXPECT_EQ(520, plat::MouseY());
                Steps::clickIn(conquestButtons(2)[kMoveStockPileButton].box)();
            })
        .on(Steps::prompt(kLocateStockpilePrompt), clickOn("B"))
        .on(Steps::prompt(kSelectThisTerritory), Steps::clickAt(answerPoint(locateQuestion(), true)))
        .on(panelAt(3),
            [&] {
                afterMove = offers();
                press(kEndConquestButton)();
            })
        .on(panelAt(1), press(kEndConquestButton));
    steps.install();
    conquestPhase();
    EXPECT_TRUE(steps.done());
    EXPECT_EQ("Plan Attack #2|Move StockPile|End Conquest", afterSuccess);
    EXPECT_EQ("End Conquest", afterMove);
    EXPECT_EQ(0, territory("A").stockPile);
    EXPECT_EQ(1, territory("B").stockPile);
    EXPECT_EQ(0, territory("C").playerIndex);
    EXPECT_EQ(0, player(1).horses);
    EXPECT_EQ(0, player(1).weapons);
    EXPECT_EQ(1, player(0).horses);
    EXPECT_EQ(3, player(0).weapons);
}

// Taking the defender's last territory, which holds its stockpile: the
// result, the loot, then the elimination with the death music; the
// eliminated player has no turn afterwards.
TEST_F(ConquestPhase, TheResultTheLootAndTheEliminationInThisOrder) {
    strongAttacker();
    placeTerritoryItem(territory("C").index, kStockPileItem);
    player(1).gold = 4;
    int deathBeforeElimination = -1;
    Steps steps;
    steps.on(panelAt(1), press(kPlanAttackButton))
        .on(Steps::prompt(kAttackWherePrompt), clickOn("C"))
        .on(Steps::text("Attack"), press(kAttackButton))
        .on(Steps::message("Attack is Successful"), Steps::nothing())
        .on(Steps::message(kStockPileLooted),
            [&] { deathBeforeElimination = plays("incbin::deathMusic.ogg"); })
        .on(Steps::message(kDefenderEliminated), Steps::nothing())
        .on(panelAt(2), press(kEndConquestButton));
    steps.install();
    conquestPhase();
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(0, deathBeforeElimination);
    EXPECT_EQ(1, plays("incbin::deathMusic.ogg"));
    EXPECT_EQ(0, player(1).alive);
    EXPECT_EQ(4, player(0).gold);
    EXPECT_EQ(0, g().fight->stockPileLooted);
    EXPECT_EQ(0, g().fight->defenderEliminated);
}

// The computer's first attack takes the person's last territory; its second
// finds no target and ends the turn, and the person gets none.
TEST_F(ConquestPhase, TheComputerStopsWhenNoTargetIsLeft) {
    buildBoard({"PPXX", "PPXX"});
    addPlayers(2, true);
    own("X", 0);
    own("P", 1);
    putWeapon("X");
    putHorse("P");
    Steps steps;
    steps.on(Steps::message("Attack is Successful"), Steps::nothing())
        .on(Steps::message(kDefenderEliminated), Steps::nothing());
    steps.install();
    EXPECT_EQ(0, conquestPhase());
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(0, territory("P").playerIndex);
    EXPECT_EQ(0, player(1).alive);
    EXPECT_EQ(0, player(1).horses);
    EXPECT_EQ(1, player(0).horses);
    EXPECT_EQ(1, player(0).weapons);
    EXPECT_EQ(0, g().pickerList.Count());
}

}  // namespace

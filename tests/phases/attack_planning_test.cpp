// A person's attack: the target, the planning panel's offers, bringing a unit
// and Replan giving everything back.
#include "phases/attack_planning.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "phases/ally_choice.h"
#include "phases/bring_forces.h"
#include "phases/horse_shipment.h"
#include "phases/unit_shipment.h"
#include "phases/weapon_shipment.h"
#include "phases/boat_shipment.h"
#include "support/conquest_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

// Going by these cases, an attack is ready only with positive strength, with a bordering territory
// or a unit brought, and with every ally present (player not -1) given a non-empty side; "both
// decided, not bordering" fails on reach alone.
TEST(AttackReady, AlliesStrengthAndReachDecide) {
    struct Case {
        const char* name;
        int ally1;
        const char* side1;
        int ally2;
        const char* side2;
        int attack;
        int borders;
        int forces;
        bool ready;
    };
    const Case cases[] = {
        {"bordering, no allies", -1, "", -1, "", 3, 1, 0, true},
        {"no strength", -1, "", -1, "", 0, 1, 0, false},
        {"not bordering, nothing brought", -1, "", -1, "", 2, 0, 0, false},
        {"not bordering, a unit brought", -1, "", -1, "", 2, 0, 1, true},
        {"ally 1 undecided", 2, "", -1, "", 3, 1, 0, false},
        {"ally 1 neutral", 2, "Neutral", -1, "", 3, 1, 0, true},
        {"ally 1 decided, ally 2 undecided", 2, "Attacker", 3, "", 3, 1, 0, false},
        {"ally 2 decided, ally 1 undecided", 2, "", 3, "Defender", 3, 1, 0, false},
        {"both decided", 2, "Defender", 3, "Attacker", 3, 1, 0, true},
        {"both decided, not bordering", 2, "Neutral", 3, "Neutral", 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A default Tfight, with only the fields attackReady is tested on set from the case.
        Tfight f;
        f.allies1Player = c.ally1;
        f.allies1Side = c.side1;
        f.allies2Player = c.ally2;
        f.allies2Side = c.side2;
        f.overallAttackingScore = c.attack;
        f.attackTerritories = c.borders;
        f.forces = c.forces;
        EXPECT_EQ(c.ready, attackReady(f)) << c.name;
    }
}

class AttackPlanning : public ConquestBoard {
protected:
    // The panel's offers, by label.
    std::string offered(const Tfight& f, int attacker) {
        // Only active buttons count, joined with "|" in button order, so each expected string
        // fixes the order of the offers too.
        const Buttons buttons = planningButtons(f, player(attacker));
        std::string labels;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].active) labels += (labels.empty() ? "" : "|") + buttons[i].label;
        return labels;
    }

    // Everything Replan must give back: what each territory holds, where
    // each boat lies and for whom, and the players' counts.
    std::string mapAndCounts() {
        // Each territory writes its weapon, horse, boat and stock-pile counts as adjacent digits,
        // so any change in one of them alters the string.
        std::string out;
        for (const auto& t : g().territoryList.Walk())
            out += t->fileIdentifier + ":" + std::to_string(t->weapon) + std::to_string(t->horse) +
                   std::to_string(t->boats) + std::to_string(t->stockPile) + " ";
        for (const auto& tile : g().tileList.Walk())
            if (tile->boat == 1)
                out += "boat(" + std::to_string(tile->x / 16) + "," + std::to_string(tile->y / 16) + ")=" +
                       std::to_string(tile->boatTerritoryIndex) + " ";
        for (const auto& p : g().playerList.Walk())
            out += "p" + std::to_string(p->index) + ":" + std::to_string(p->horses) + std::to_string(p->weapons) +
                   std::to_string(p->boats) + " ";
        return out;
    }

    // The box is looked up on a default Tfight and the first player, so clicks rely on the button
    // positions not moving with the fight's state.
    static Box planningBox(PlanningButton button) {
        Tfight f;
        return planningButtons(f, *game().playerList.At(0))[button].box;
    }
    static Box forcesBox(ForcesButton button) { return forcesButtons(*game().playerList.At(0))[button].box; }
    // Clicks the point where the question's Yes answer lies.
    static Steps::Act yes(const YesNoQuestion& q) { return Steps::clickAt(answerPoint(q, true)); }
};

// An undecided ally adds its own button and keeps Attack off the panel; Bring Forces shows only
// while no unit has been brought and the attacker has a weapon to bring.
TEST_F(AttackPlanning, ThePanelOffersWhatTheAttackAllows) {
    alliesBoard();
    putWeapon("A");
    struct Case {
        const char* name;
        const char* side1;
        const char* side2;
        int forces;
        int attackerWeapons;
        const char* offers;
    };
    const Case cases[] = {
        {"both allies undecided", "", "", 0, 1, "Bring Forces|Ally #1|Ally #2|Replan"},
        {"only ally 2 undecided", "Neutral", "", 0, 1, "Bring Forces|Ally #2|Replan"},
        {"only ally 1 undecided", "", "Attacker", 0, 1, "Bring Forces|Ally #1|Replan"},
        {"ready", "Neutral", "Defender", 0, 1, "Bring Forces|Attack|Replan"},
        {"a unit brought", "Neutral", "Defender", 1, 1, "Attack|Replan"},
        {"nothing to bring", "Neutral", "Defender", 0, 0, "Attack|Replan"},
    };
    for (const Case& c : cases) {
        // planOn restarts the plan on T for each case before the case's fields overwrite it.
        planOn("T");
        Tfight& f = *g().fight;
        f.allies1Side = c.side1;
        f.allies2Side = c.side2;
        f.forces = c.forces;
        player(0).weapons = c.attackerWeapons;
        EXPECT_EQ(c.offers, offered(f, 0)) << c.name;
    }
}

// Clicking the player's own A beeps once and asks again; a click just right of Cancel is not taken
// as Cancel and adds no second beep.
TEST_F(AttackPlanning, OwnLandIsRefusedAndCancelPlansNothing) {
    landAndSea();
    Steps steps;
    steps.on(Steps::prompt(kAttackWherePrompt), clickOn("A"))
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickAt(attackWhereCancelBox().right + 1, 570))
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()));
    steps.install();
    EXPECT_EQ(0, attackWhere(0, 1));
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(1, noBeeps());
    // Cancelling leaves the first and sixth text lines empty, so no target was recorded.
    EXPECT_EQ("", g().gameText->txt1);
    EXPECT_EQ("", g().gameText->txt6);
}

// The allies choose in the players' order, ally 2 first here; each choice
// takes its label off the panel, and Attack appears once both are made.
TEST_F(AttackPlanning, TheAlliesChooseInEitherOrder) {
    alliesBoard();
    putWeapon("B");
    putHorse("C");
    int attack = -1, defence = -1;
    bool attackOfferedEarly = true;
    Steps steps;
    steps.on(Steps::prompt(kAttackWherePrompt), clickOn("T"))
        .on(Steps::text("Ally #2 Str: 2"),
            [&] {
                attackOfferedEarly = hl::FrameShowsText("Attack");
                // Clicks the fixed point that opens ally 2's choice; the next step waits for that
                // choice screen.
                hl::Click(98, 572);
            })
        .on(Steps::text(kAllyNeutral), Steps::clickIn(allyChoiceButtons()[kAllyDefenderButton].box))
        .on(Steps::text("Attack #1"),
            [&] {
                EXPECT_FALSE(hl::FrameShowsText("Ally #2"));
                EXPECT_FALSE(hl::FrameShowsText("Ally #2 Str: 2"));
                EXPECT_TRUE(hl::FrameShowsText("Ally #1 Str: 4"));
                // The panel is waited for under the label "Attack #1", so ally 1 is still to
                // choose at this point and its button is clicked next.
                Steps::clickIn(planningBox(kAlly1Button))();
            })
        .on(Steps::text(kAllyNeutral), Steps::clickIn(allyChoiceButtons()[kAllyAttackerButton].box))
        .on(Steps::text("Attack"),
            [&] {
                // Read while Attack is shown, which needs both choices made: attack 1 + 4 from
                // ally 1, defence 2 + 2 from ally 2.
                attack = g().fight->overallAttackingScore;
                defence = g().fight->overallDefendingScore;
                EXPECT_TRUE(hl::FrameShowsText("Attack Str: 5"));
                EXPECT_TRUE(hl::FrameShowsText("Defence Str: 4"));
                Steps::clickIn(planningBox(kReplanButton))();
            })
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()));
    steps.install();
    EXPECT_EQ(0, attackWhere(0, 1));
    EXPECT_TRUE(steps.done());
    // Attack must not have been offered while both allies were still undecided.
    EXPECT_FALSE(attackOfferedEarly);
    EXPECT_EQ(1 + 4, attack);
    EXPECT_EQ(1 + 1 + 2, defence);
}

// Each kind of unit brought adds what the bordering count has not counted
// yet; Replan then gives every unit and count back and shows the target in
// its owner's colour again. Bring Forces is offered only once. A boat may
// dock beside the target on the very port it left, so Replan must take it
// off the target before it docks at home, or the boat is lost.
TEST_F(AttackPlanning, ReplanGivesBackWhatWasBrought) {
    struct Case {
        const char* name;
        const char* horses;   // territories that start with a horse
        const char* weapons;  // and with a weapon
        TPoint boat;          // a boat of the unit's home, or none
        ForcesButton kind;
        const char* home;
        std::vector<const char*> questions;  // answered Yes
        int added;
        // The case's expected answer to whether the boat came to rest on the very tile it left.
        bool dockedOnItsOwnPort;  // the target's first free port is the boat's home tile
    };
    // A negative x means no boat is placed.
    const TPoint noBoat{-1, -1};
    const Case cases[] = {
        {"a horse with its weapon, two steps away", "A", "A", noBoat, kForcesHorse, "A", {"Pick Up Weapon?"}, 4, false},
        {"a horse from a bordering territory", "B", "", noBoat, kForcesHorse, "B", {}, 0, false},
        {"a weapon alone", "", "B", noBoat, kForcesWeapon, "B", {}, 0, false},
        {"a boat with its load, from across the water, docked on the port it left", "D", "D", {6, 0}, kForcesBoat,
         "D", {"Pick Up Weapon?", "Pick Up Horse?"}, 5, true},
        {"a boat with its load, from a bordering territory", "G", "G", {0, 3}, kForcesBoat, "G",
         {"Pick Up Weapon?", "Pick Up Horse?"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so what one case brings or places cannot leak into the
        // next.
        TearDown();
        SetUp();
        landAndSea();
        for (const char* h = c.horses; *h; ++h) putHorse(std::string(1, *h));
        for (const char* w = c.weapons; *w; ++w) putWeapon(std::string(1, *w));
        if (c.boat.x >= 0) putBoat(c.home, c.boat.x, c.boat.y);
        const std::string before = mapAndCounts();
        int strengthBefore = -1, strengthAfter = -1;
        // Each starts at the opposite of what is expected, so a step that is never reached fails
        // the checks below.
        bool offeredAgain = true, dockedOnItsOwnPort = false;
        Steps steps;
        steps.on(Steps::prompt(kAttackWherePrompt), clickOn("C"))
            .on(Steps::text("Bring Forces"),
                [&] {
                    strengthBefore = g().fight->overallAttackingScore;
                    Steps::clickIn(planningBox(kBringForcesButton))();
                })
            .on(Steps::text("Forces"), Steps::clickIn(forcesBox(c.kind)))
            .on([] {
                    const std::string& line = game().gameText->txt1;
                    return line == kSelectHorseToBring || line == kSelectWeaponToBring || line == kSelectBoatToBring;
                },
                clickOn(c.home));
        // Each listed question is answered Yes, in the order it is expected to appear.
        for (const char* q : c.questions)
            steps.on(Steps::prompt(q),
                     yes(std::string(q) == "Pick Up Horse?" ? pickUpHorseQuestion() : pickUpWeaponQuestion()));
        steps.on(Steps::message(kJoiningAttack), Steps::nothing())
            .on(Steps::text("Replan"),
                [&] {
                    strengthAfter = g().fight->overallAttackingScore;
                    offeredAgain = hl::FrameShowsText("Bring Forces");
                    const TShipment& s = *g().shipment;
                    // The boat counts as docked on its own port when a boat was shipped and its
                    // final tile equals its original one, the case where Replan's order matters.
                    dockedOnItsOwnPort = s.boatShipped == 1 && s.bFinalTileX == s.bOrigTileX &&
                                         s.bFinalTileY == s.bOrigTileY;
                    Steps::clickIn(planningBox(kReplanButton))();
                })
            .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()));
        steps.install();
        EXPECT_EQ(0, attackWhere(0, 1));
        EXPECT_TRUE(steps.done());
        // The strength the brought unit adds beyond what the bordering count already had; a horse
        // or weapon from bordering B adds 0.
        EXPECT_EQ(c.added, strengthAfter - strengthBefore);
        EXPECT_FALSE(offeredAgain);
        EXPECT_EQ(c.dockedOnItsOwnPort, dockedOnItsOwnPort);
        // Replan must restore every territory count, boat position and owner and player count
        // exactly.
        EXPECT_EQ(before, mapAndCounts());
        EXPECT_TRUE(landShows("C", player(1).colour));
        expectRecordsClear();
        // Bringing the unit plays the production beep exactly once over the whole run.
        EXPECT_EQ(1, plays("incbin::productionBeep.ogg"));
    }
}

// A unit that cannot get there is reported and may be replaced by another.
TEST_F(AttackPlanning, AFailedBringLeavesBringForcesOffered) {
    // A's weapon cannot reach C, B's can; the failure leaves Bring Forces on the panel, and the
    // success removes it.
    landAndSea();
    putWeapon("A");
    putWeapon("B");
    bool offeredAfterFailure = false, offeredAfterSuccess = true;
    Steps steps;
    steps.on(Steps::prompt(kAttackWherePrompt), clickOn("C"))
        .on(Steps::text("Bring Forces"), Steps::clickIn(planningBox(kBringForcesButton)))
        .on(Steps::text("Forces"), Steps::clickIn(forcesBox(kForcesWeapon)))
        .on(Steps::prompt(kSelectWeaponToBring), clickOn("A"))
        .on(Steps::message(kUnitCantReach), Steps::nothing())
        .on(Steps::text("Replan"),
            [&] {
                offeredAfterFailure = hl::FrameShowsText("Bring Forces");
                Steps::clickIn(planningBox(kBringForcesButton))();
            })
        .on(Steps::text("Forces"), Steps::clickIn(forcesBox(kForcesWeapon)))
        .on(Steps::prompt(kSelectWeaponToBring), clickOn("B"))
        .on(Steps::message(kJoiningAttack), Steps::nothing())
        .on(Steps::text("Replan"),
            [&] {
                offeredAfterSuccess = hl::FrameShowsText("Bring Forces");
                Steps::clickIn(planningBox(kReplanButton))();
            })
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()));
    steps.install();
    EXPECT_EQ(0, attackWhere(0, 1));
    EXPECT_TRUE(steps.done());
    EXPECT_TRUE(offeredAfterFailure);
    EXPECT_FALSE(offeredAfterSuccess);
    // Exactly one beep across the whole run.
    EXPECT_EQ(1, noBeeps());
    // Neither attempt leaves a unit moved: A and B each still hold one weapon, C none.
    EXPECT_EQ("A:10 B:10 C:00", items("ABC"));
}

// A target across the water can be planned but not attacked until a boat
// brings the attack to it.
TEST_F(AttackPlanning, AnUnborderedTargetIsAttackedOnlyWithAUnitBrought) {
    // Row 3 and column 6 are water, so D shares no land with A, B or G and starts with attack
    // strength 0.
    buildBoard({"AABBCC0DD", "AABBCC0DD", "GGGGCC0DD", "000000000"});
    addPlayers(2);
    own("ABG", 0);
    own("CD", 1);
    // The boat lies on G's water tile at column 0, row 3, below G's land.
    putBoat("G", 0, 3);
    bool attackBefore = true, attackAfter = false;
    Steps steps;
    steps.on(Steps::prompt(kAttackWherePrompt), clickOn("D"))
        .on(Steps::text("Attack Str: 0"),
            [&] {
                attackBefore = hl::FrameShowsText("Attack");
                EXPECT_TRUE(hl::FrameShowsText("Defence Str: 1"));
                Steps::clickIn(planningBox(kBringForcesButton))();
            })
        .on(Steps::text("Forces"), Steps::clickIn(forcesBox(kForcesBoat)))
        .on(Steps::prompt(kSelectBoatToBring), clickOn("G"))
        .on(Steps::message(kJoiningAttack), Steps::nothing())
        .on(Steps::text("Replan"),
            [&] {
                // Only once the boat has joined is Attack offered, with strength 1.
                attackAfter = hl::FrameShowsText("Attack") && hl::FrameShowsText("Attack Str: 1");
                if (const char* look = std::getenv("VELMARAN_LOOK"))
                    hl::SaveFrame(std::string(look) + "/planning.png");
                Steps::clickIn(planningBox(kReplanButton))();
            })
        .on(Steps::prompt(kAttackWherePrompt), Steps::clickIn(attackWhereCancelBox()));
    steps.install();
    EXPECT_EQ(0, attackWhere(0, 1));
    EXPECT_TRUE(steps.done());
    EXPECT_FALSE(attackBefore);
    EXPECT_TRUE(attackAfter);
    // Replan returns the boat to G and leaves none on D.
    EXPECT_EQ(1, territory("G").boats);
    EXPECT_EQ(0, territory("D").boats);
}

}  // namespace

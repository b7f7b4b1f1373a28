// A boat picked among its territory's boats, loaded with the territory's
// weapon and horse, then shipped to another territory of the player's or
// brought beside an attacked one.
#include "phases/boat_shipment.h"

#include <string>
#include <vector>

#include "phases/boat_placement.h"
#include "phases/locate_territory.h"
#include "phases/unit_shipment.h"
#include "support/shipment_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

// Every test starts from the shared sea board; looping tests call TearDown and SetUp for each case
// so that no boat, unit or record carries over.
class BoatShipment : public ShipmentBoard {
protected:
    void SetUp() override {
        ShipmentBoard::SetUp();
        seaBoard();
        hl::SetLimits(600000, 3000);
    }
    // A's boats on the ports (2,0), (2,1) and (1,2), in scan order.
    void boatsOfA(int count) {
        // The first `count` of these ports get a boat of A, so a count of 2 fills (2,0) and (2,1).
        const std::pair<int, int> ports[] = {{2, 0}, {2, 1}, {1, 2}};
        for (int i = 0; i < count; ++i) putBoat("A", ports[i].first, ports[i].second);
    }
    // True only for a boat of that territory showing the plain boat picture, not the highlight.
    bool boatOn(int x, int y, const std::string& id) {
        const Ttiles& tile = *g().tileGrid[x][y];
        return tile.boat == 1 && tile.boatTerritoryIndex == territory(id).index && tile.boatPic == g().gameInfo->boatPic;
    }
    // Builds an action that clicks the yes or the no point of the given question.
    static ScreenSteps::Act answer(const YesNoQuestion& q, bool yes) { return Steps::clickAt(answerPoint(q, yes)); }
};

TEST_F(BoatShipment, PickBoatOffersEveryBoatButTheLast) {
    struct Case {
        const char* name;
        int boats;
        std::vector<int> answers;  // to "Select this Boat?", in order
        std::pair<int, int> taken;
    };
    // Every boat but the last is offered with "Select this Boat?". After two refusals out of
    // three, the third is taken without a question, and a single boat is taken at once.
    const Case cases[] = {
        {"one boat, no question", 1, {}, {2, 0}},
        {"the first", 3, {1}, {2, 0}},
        {"the second", 3, {0, 1}, {2, 1}},
        {"two refused, the third taken", 3, {0, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boatsOfA(c.boats);
        Tterritory& a = territory("A");
        std::vector<std::pair<int, int>> highlighted;
        Steps steps;
        for (int yes : c.answers)
            steps.on(Steps::prompt(kSelectThisBoat), [&, yes] {
                const auto highlight = plat::LoadImage(kBoatHighlightImage, -1);
                // At each question the tiles showing the highlight picture are collected; each
                // question is expected to show exactly one.
                for (const auto& tile : g().tileList.Walk())
                    if (tile->boatPic == highlight) highlighted.push_back({tile->indexX, tile->indexY});
                hl::Click(answerPoint(selectThisBoatQuestion(), yes == 1).x, answerPoint(selectThisBoatQuestion(), yes == 1).y);
            });
        steps.install();
        EXPECT_EQ(1, pickBoat(a.index, c.boats, 0, "A", 0));
        EXPECT_TRUE(steps.done());
        EXPECT_EQ(c.answers.size(), highlighted.size()) << "one boat shows highlighted at each question";
        // The taken boat leaves its port, which is left with boat 0 and owner index -1, and the
        // port is recorded as the shipment's origin.
        EXPECT_EQ(0, g().tileGrid[c.taken.first][c.taken.second]->boat);
        EXPECT_EQ(-1, g().tileGrid[c.taken.first][c.taken.second]->boatTerritoryIndex);
        EXPECT_EQ(c.taken.first, g().shipment->bOrigTileX);
        EXPECT_EQ(c.taken.second, g().shipment->bOrigTileY);
        int left = 0;
        for (const auto& tile : g().tileList.Walk()) left += tile->boat == 1 && tile->boatTerritoryIndex == a.index;
        EXPECT_EQ(c.boats - 1, left);
        // A's boat count stays as it was; pickBoat leaves the counting to its caller.
        EXPECT_EQ(c.boats, a.boats) << "the caller counts";
    }
}

TEST_F(BoatShipment, TheComputerTakesTheFirstBoatUnrecorded) {
    boatsOfA(3);
    // A mark value in the origin shows that this pick, with 1 as its last argument, records no
    // port.
    g().shipment->bOrigTileX = 9;
    EXPECT_EQ(1, pickBoat(territory("A").index, 1, 0, "A", 1));
    EXPECT_EQ(0, g().tileGrid[2][0]->boat);
    // Only the first port in scan order is emptied.
    EXPECT_EQ(1, g().tileGrid[2][1]->boat);
    EXPECT_EQ(9, g().shipment->bOrigTileX);
}

// A territory counting a boat that no port shows has nothing to ship.
TEST_F(BoatShipment, ABoatCountTheMapDoesNotShowIsRefused) {
    boatsOfA(1);
    // A counts two boats but the map shows only one.
    territory("A").boats = 2;
    Steps steps;
    steps.on(Steps::prompt(kSelectBoatToShip), clickOn("A"))
        .on(Steps::prompt(kSelectThisBoat),
            [] {
                EXPECT_EQ("", game().gameText->txt6) << "the choosing screen's Cancel does not answer it";
                answer(selectThisBoatQuestion(), false)();
            })
        .on(Steps::prompt(kSelectBoatToShip), clickOn("E"))
        .on(Steps::next(), Steps::clickIn(unitChoiceCancelBox()));
    steps.install();
    // The run ends on the choosing screen's Cancel with result 0, and A keeps both its count and
    // its boat.
    EXPECT_EQ(0, moveBoat(0, kShipmentTarget));
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    EXPECT_EQ(2, noBeeps());
    EXPECT_EQ(2, territory("A").boats);
    EXPECT_TRUE(boatOn(2, 0, "A"));
    expectRecordsClear();
}

// Shipped to B with whatever A holds aboard, or Cancel on "Place Your Boat"
// with everything going home.
TEST_F(BoatShipment, AShipmentEndsOnPlaceYourBoat) {
    struct Case {
        const char* name;
        bool weapon, horse;  // A holds them, and they are loaded
        bool cancel;
    };
    const Case cases[] = {
        {"empty", false, false, false},
        {"loaded", true, true, false},
        {"loaded, then Cancel", true, true, true},
        {"weapon only, then Cancel", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boatsOfA(1);
        if (c.weapon) putWeapon("A");
        if (c.horse) putHorse("A");
        std::vector<std::string> asked;
        // Builds a step that records the question, checks txt6 and answers yes. q is copied into
        // the step because the reference parameter ends when note returns.
        const auto note = [&](const YesNoQuestion& q) {
            return [&, q] {
                asked.push_back(q.question);
                EXPECT_EQ("", g().gameText->txt6) << "the choosing screen's Cancel does not answer it";
                hl::Click(answerPoint(q, true).x, answerPoint(q, true).y);
            };
        };
        Steps steps;
        // Steps run in order: choose A, then the weapon and horse questions only for what A holds,
        // then either Cancel or B and its confirmation.
        steps.on(Steps::prompt(kSelectBoatToShip), clickOn("A"));
        if (c.weapon) steps.on(Steps::prompt("Pick Up Weapon?"), note(pickUpWeaponQuestion()));
        if (c.horse) steps.on(Steps::prompt("Pick Up Horse?"), note(pickUpHorseQuestion()));
        if (c.cancel) {
            steps.on(Steps::prompt(kPlaceBoatPrompt), Steps::clickIn(locateCancelBox()));
        } else {
            steps.on(Steps::prompt(kPlaceBoatPrompt), clickOn("B"))
                .on(Steps::prompt(kSelectThisTerritory), answer(locateQuestion(), true));
        }
        steps.install();
        EXPECT_EQ(c.cancel ? 0 : 1, moveBoat(0, kShipmentTarget));
        EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
        EXPECT_EQ((int(c.weapon) + int(c.horse)), static_cast<int>(asked.size()));
        // items writes each territory as its weapon digit followed by its horse digit, so "A:10"
        // is a weapon without a horse.
        const std::string load = std::to_string(int(c.weapon)) + std::to_string(int(c.horse));
        if (c.cancel) {
            EXPECT_TRUE(boatOn(2, 0, "A"));
            EXPECT_EQ(1, territory("A").boats);
            EXPECT_EQ(0, territory("B").boats);
            // On Cancel the boat and everything loaded onto it return to A.
            EXPECT_EQ("A:" + load + " B:00", items("AB"));
        } else {
            EXPECT_EQ(0, g().tileGrid[2][0]->boat);
            EXPECT_TRUE(boatOn(1, 4, "B")) << "B's first free port";
            EXPECT_EQ(0, territory("A").boats);
            EXPECT_EQ(1, territory("B").boats);
            EXPECT_EQ("A:00 B:" + load, items("AB"));
        }
        // Moving between the player's own territories leaves the player's totals unchanged.
        EXPECT_EQ(1, player(0).boats);
        EXPECT_EQ(int(c.weapon), player(0).weapons);
        EXPECT_EQ(int(c.horse), player(0).horses);
        expectRecordsClear();
        EXPECT_EQ("", g().gameText->txt1);
    }
}

TEST_F(BoatShipment, ChoosingCancelAnswersToItsEdges) {
    boatsOfA(1);
    const Box b = unitChoiceCancelBox();
    // The choosing screen's Cancel box spans x 500 to 590 and y 555 to 590.
    EXPECT_EQ(500, b.left);
    EXPECT_EQ(555, b.top);
    EXPECT_EQ(590, b.right);
    EXPECT_EQ(590, b.bottom);
    Steps steps;
    clickAroundThenIn(steps, Steps::prompt(kSelectBoatToBring), b, false);
    steps.install();
    // Passing E's index instead of kShipmentTarget asks for a boat to bring beside E; the Cancel
    // gives 0 and sets no forces flag.
    EXPECT_EQ(0, moveBoat(0, territory("E").index));
    EXPECT_TRUE(steps.done());
    EXPECT_TRUE(boatOn(2, 0, "A"));
    EXPECT_EQ(0, g().fight->forces);
}

// Brought beside E (its first free port is (4,0)), H (no way into its lake)
// or F (every port taken).
TEST_F(BoatShipment, BringingABoatSetsTheForcesFlags) {
    struct Case {
        const char* name;
        std::string target;
        bool load;    // A holds a weapon and a horse, both loaded
        bool eHolds;  // the target already holds a weapon and a horse
        int result;
        // forces, forcesBoat, fBoatAdded, forcesWeapon, forcesHorse, fWeaponAdded, fHorseAdded
        std::string flags;
    };
    // When E already holds a weapon and a horse, forcesWeapon and forcesHorse are still set but
    // the added flags are not; H gives -1 and F gives 0, both with no flag.
    const Case cases[] = {
        {"empty", "E", false, false, 1, "1110000"},
        {"loaded", "E", true, false, 1, "1111111"},
        {"loaded, onto a weapon and a horse", "E", true, true, 1, "1111100"},
        {"no way there", "H", true, false, -1, "0000000"},
        {"no free port", "F", true, false, 0, "0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boatsOfA(1);
        if (c.load) {
            putWeapon("A");
            putHorse("A");
        }
        if (c.eHolds) {
            putWeapon(c.target);
            putHorse(c.target);
        }
        Tterritory& target = territory(c.target);
        const int targetBoats = target.boats;
        Tfight& fight = *g().fight;
        fight.territory = target.index;
        Steps steps;
        steps.on(Steps::prompt(kSelectBoatToBring), clickOn("A"));
        if (c.load)
            steps.on(Steps::prompt("Pick Up Weapon?"), answer(pickUpWeaponQuestion(), true))
                .on(Steps::prompt("Pick Up Horse?"), answer(pickUpHorseQuestion(), true));
        steps.install();
        EXPECT_EQ(c.result, moveBoat(0, target.index));
        EXPECT_TRUE(steps.done());
        std::string flags;
        for (int f : {fight.forces, fight.forcesBoat, fight.fBoatAdded, fight.forcesWeapon, fight.forcesHorse,
                      fight.fWeaponAdded, fight.fHorseAdded})
            flags += std::to_string(f);
        EXPECT_EQ(c.flags, flags);
        // A brought boat and its load each take one from the player's totals, and the target's
        // boat count rises by one; a failure leaves every count as it was.
        const int brought = c.result == 1 ? 1 : 0;
        EXPECT_EQ(1 - brought, player(0).boats);
        EXPECT_EQ(c.load ? 1 - brought : 0, player(0).weapons);
        EXPECT_EQ(c.load ? 1 - brought : 0, player(0).horses);
        EXPECT_EQ(targetBoats + brought, target.boats);
        if (c.result == 1) {
            EXPECT_TRUE(boatOn(4, 0, "E"));
            EXPECT_EQ(4, g().shipment->bFinalTileX);
            EXPECT_EQ(0, g().shipment->bFinalTileY);
            EXPECT_EQ(1, g().shipment->boatShipped) << "the attack planning still needs the record";
            EXPECT_EQ("A:00", items("A"));
        } else {
            EXPECT_TRUE(boatOn(2, 0, "A"));
            EXPECT_EQ(1, territory("A").boats);
            // On failure the load stays on A and the records are cleared.
            EXPECT_EQ(c.load ? "A:11" : "A:00", items("A"));
            expectRecordsClear();
        }
        // None of the cases beeps.
        EXPECT_EQ(0, noBeeps());
    }
}

}  // namespace

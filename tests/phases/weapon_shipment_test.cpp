// A weapon moved one step over the player's land, its refusals and Cancel,
// and a weapon brought to an attack.
#include "phases/weapon_shipment.h"

#include <string>

#include "phases/unit_shipment.h"
#include "support/shipment_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

// A land board with weapons on A and F. ship() clicks A at the choosing prompt, then the given
// destination. It returns moveWeapon's result and checks that both steps were used.
class WeaponShipment : public ShipmentBoard {
protected:
    void SetUp() override {
        ShipmentBoard::SetUp();
        landBoard();
        putWeapon("A");
        putWeapon("F");
        hl::SetLimits(600000, 3000);
    }
    int ship(const std::string& to) {
        Steps steps;
        steps.on(Steps::prompt(kSelectWeaponToShip), clickOn("A")).on(Steps::prompt(kMoveYourWeaponTo), clickOn(to));
        steps.install();
        const int result = moveWeapon(0, kShipmentTarget);
        EXPECT_TRUE(steps.done());
        return result;
    }
};

// Cases: "A:10" means weapon 1 and horse 0 on A. A move of two steps is refused with one noBeep
// and leaves A as it was. The weapon count stays 2 in every case.
TEST_F(WeaponShipment, OneStepOverOwnLandOnly) {
    struct Case {
        std::string to;
        int result;
        std::string items;  // weapon and horse on A, B and C
    };
    const Case cases[] = {
        {"B", 1, "A:00 B:10 C:00"},
        {"A", 1, "A:10 B:00 C:00"},  // its own territory reaches itself
        {"C", 0, "A:10 B:00 C:00"},  // two steps, even through own land
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // TearDown then SetUp gives each case a new board, with the weapons back on A and F.
        TearDown();
        SetUp();
        EXPECT_EQ(c.result, ship(c.to));
        EXPECT_EQ(c.items, items("ABC"));
        EXPECT_EQ(2, player(0).weapons);
        EXPECT_EQ(c.result == 1 ? 0 : 1, noBeeps());
        expectRecordsClear();
        EXPECT_EQ("", g().gameText->txt1);
    }
}

// D is out of reach, so the refusal message is shown and moveWeapon returns 0. At least 1500 ms of
// headless time must pass, and neither A nor D may change.
TEST_F(WeaponShipment, OutOfReachIsToldForAWhile) {
    bool told = false;
    Steps steps;
    steps.on(Steps::prompt(kSelectWeaponToShip), clickOn("A"))
        .on(Steps::prompt(kMoveYourWeaponTo), clickOn("D"))
        .on(Steps::message(kWeaponCantReach), [&] { told = true; });
    steps.install();
    const std::int64_t start = hl::Now();
    EXPECT_EQ(0, moveWeapon(0, kShipmentTarget));
    EXPECT_TRUE(told);
    EXPECT_GE(hl::Now() - start, 1500);
    EXPECT_EQ("A:10 D:00", items("AD"));
}

// Unlike the horse's, the weapon's destination screen passes over the
// territories it cannot take without a beep.
TEST_F(WeaponShipment, UnsuitableDestinationsAreIgnoredSilently) {
    // Both noBeeps come from the choosing screen: E belongs to another player and B has no weapon.
    // On the destination screen, E, F and the point given by coordinates pass silently until B
    // takes the weapon.
    Steps steps;
    steps.on(Steps::prompt(kSelectWeaponToShip), clickOn("E"))  // another's: refused
        .on(Steps::next(), clickOn("B"))                          // no weapon: refused
        .on(Steps::next(), clickOn("A"))
        .on(Steps::prompt(kMoveYourWeaponTo), clickOn("E"))
        .on(Steps::next(), clickOn("F"))
        .on(Steps::next(), Steps::clickAt(6 * 16 + 8, 8))
        .on(Steps::next(), clickOn("B"));
    steps.install();
    EXPECT_EQ(1, moveWeapon(0, kShipmentTarget));
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    // Only the two refusals on the choosing screen beep.
    EXPECT_EQ(2, noBeeps());
    EXPECT_EQ("A:00 B:10 E:00 F:10", items("ABEF"));
}

// The choosing Cancel spans y 555 to 590, the destination's only to 580.
TEST_F(WeaponShipment, EachCancelAnswersToItsEdges) {
    struct Case {
        const char* name;
        bool pickFirst;
        Steps::Showing showing;
        Box box;
    };
    // Each Cancel box is tried at both corners. The second and fourth values are the y edges named
    // in the comment above.
    const Case cases[] = {
        {"choosing", false, Steps::prompt(kSelectWeaponToShip), {500, 555, 590, 590}},
        {"destination", true, Steps::prompt(kMoveYourWeaponTo), {480, 555, 570, 580}},
    };
    for (const Case& c : cases) {
        for (bool topLeft : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (topLeft ? " top left" : " bottom right"));
            // A new board for each corner, so a click that moved the weapon in one run cannot
            // carry into the next.
            TearDown();
            SetUp();
            Steps steps;
            // The destination screen is reached only after A has been chosen.
            if (c.pickFirst) steps.on(Steps::prompt(kSelectWeaponToShip), clickOn("A"));
            clickAroundThenIn(steps, c.showing, c.box, topLeft);
            steps.install();
            EXPECT_EQ(0, moveWeapon(0, kShipmentTarget));
            EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
            // Each Cancel must leave the weapon on A and every record clear.
            EXPECT_EQ("A:10", items("A"));
            expectRecordsClear();
        }
    }
}

// Bringing a weapon to an attack on E. It succeeds only from a bordering territory and returns -1
// otherwise. On success it sets fight.forces and forcesWeapon, and sets fWeaponAdded only when E
// held no weapon before.
TEST_F(WeaponShipment, BringingAWeaponSetsOnlyTheForcesAndWhatItAdded) {
    struct Case {
        const char* name;
        std::string from;
        bool eHolds;  // E already holds a weapon
        int result;
        std::string flags;  // forces, forcesWeapon, fWeaponAdded
        int weapons;        // player 0's count afterwards
    };
    const Case cases[] = {
        {"bordering", "A", false, 1, "101", 1},
        {"bordering, onto a weapon", "A", true, 1, "100", 1},
        {"two steps away", "B", false, -1, "000", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // For an origin other than A, A's weapon moves to the origin and the count is kept at 2.
        if (c.from != "A") {
            territory("A").weaponRemove();
            player(0).weapons -= 1;
            putWeapon(c.from);
        }
        if (c.eHolds) putWeapon("E");
        Tfight& fight = *g().fight;
        // The fight is set up against E, the destination passed to moveWeapon.
        fight.territory = territory("E").index;
        Steps steps;
        steps.on(Steps::prompt(kSelectWeaponToBring), clickOn(c.from));
        steps.install();
        EXPECT_EQ(c.result, moveWeapon(0, territory("E").index));
        EXPECT_EQ(c.flags, std::to_string(fight.forces) + std::to_string(fight.forcesWeapon) +
                               std::to_string(fight.fWeaponAdded));
        EXPECT_EQ(c.weapons, player(0).weapons);
        // E holds a weapon after a successful move, or when it held one already.
        EXPECT_EQ(c.result == 1 || c.eHolds ? 1 : 0, territory("E").weapon);
        EXPECT_EQ(c.result == 1 ? 0 : 1, territory(c.from).weapon);
        if (c.result == 1) {
            // After a successful bring, the shipment record keeps weaponShipped and the origin's
            // index; it is not cleared.
            EXPECT_EQ(1, g().shipment->weaponShipped) << "the attack planning still needs the record";
            EXPECT_EQ(territory(c.from).index, g().shipment->origTerritoryIndex);
        } else {
            expectRecordsClear();
        }
        EXPECT_EQ(0, noBeeps());
    }
}

}  // namespace

// A horse shipped over the player's land, with the weapons it can carry: the
// stop after a first step and its four ways on, the refusals, Cancel, and a
// horse brought to an attack.
#include "phases/horse_shipment.h"

#include <sstream>
#include <string>
#include <vector>

#include "phases/unit_shipment.h"
#include "support/shipment_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

class HorseShipment : public ShipmentBoard {
protected:
    void SetUp() override {
        ShipmentBoard::SetUp();
        landBoard();
        putHorse("A");
        putHorse("F");
        hl::SetLimits(600000, 3000);
    }
};

// The player's moves after picking A's horse (and answering "Pick Up
// Weapon?" when A holds one), as words: "to X" clicks territory X on the
// destination screen, "back" its Cancel; "stop", "pick", "on" and "cancel"
// click the stop screen's buttons; "nopick" waits for a stop screen that
// does not offer "Pick Up Weapon".
void addMoves(Steps& steps, const std::string& words) {
    std::istringstream in(words);
    std::string word;
    const Buttons stop = stopScreenButtons();
    const Steps::Showing stopScreen = Steps::text("Stop Here");
    while (in >> word) {
        if (word == "to") {
            in >> word;
            steps.on(Steps::prompt(kMoveYourHorseTo), Steps::clickAt(pointOnTerritory(territoryByIdentifier(word)->index)));
        } else if (word == "back") {
            steps.on(Steps::prompt(kMoveYourHorseTo), Steps::clickAt(480, 555));
        } else if (word == "nopick") {
            steps.on([] { return hl::FrameShowsText("Stop Here") && !hl::FrameShowsText("Pick Up Weapon"); },
                     Steps::nothing());
        } else {
            const int button = word == "stop" ? kStopHere : word == "pick" ? kPickUpWeapon : word == "on" ? kMoveOn : kStopCancel;
            steps.on(stopScreen, Steps::clickIn(stop[static_cast<std::size_t>(button)].box));
        }
    }
}

struct HorseCase {
    const char* name;
    std::string weaponsOn;  // territories of player 0 holding a weapon
    bool load;              // the answer to "Pick Up Weapon?" on A
    std::string moves;
    int result;
    std::string items;      // weapon and horse on A, B, C and D afterwards
    int weapons;            // player 0's count afterwards
};

const HorseCase kHorseCases[] = {
    {"one step, then stop", "", false, "to B stop", 1, "A:00 B:01 C:00 D:00", 0},
    {"own territory as destination", "", false, "to A stop", 1, "A:01 B:00 C:00 D:00", 0},
    {"two steps at once, no stop", "", false, "to C", 1, "A:00 B:00 C:01 D:00", 0},
    {"across water", "A", true, "to D", 0, "A:11 B:00 C:00 D:00", 1},
    {"cancel on the destination screen", "A", true, "back", 0, "A:11 B:00 C:00 D:00", 1},
    {"cancel at the stop", "A", true, "to B cancel", 0, "A:11 B:00 C:00 D:00", 1},
    {"move on from where the horse stopped", "", false, "to B on to C", 1, "A:00 B:00 C:01 D:00", 0},
    {"move on out of reach", "A", true, "to B on to D", 0, "A:11 B:00 C:00 D:00", 1},
    {"move on, then cancel", "A", true, "to B on back", 0, "A:11 B:00 C:00 D:00", 1},
    {"weapon carried onto one is lost", "AC", true, "to C", 1, "A:00 B:00 C:11 D:00", 1},
    {"weapon left behind", "A", false, "to B stop", 1, "A:10 B:01 C:00 D:00", 1},
    {"carried weapon set down", "A", true, "to B stop", 1, "A:00 B:11 C:00 D:00", 1},
    {"no pick-up for a loaded horse", "AB", true, "to B nopick stop", 1, "A:00 B:11 C:00 D:00", 1},
    {"pick up at the stop, then stop", "B", false, "to B pick nopick stop", 1, "A:00 B:11 C:00 D:00", 1},
    {"pick up at the stop, move on onto one", "BC", false, "to B pick on to C", 1, "A:00 B:00 C:11 D:00", 1},
    {"pick up at the stop, then cancel", "B", false, "to B pick cancel", 0, "A:01 B:10 C:00 D:00", 1},
};

TEST_F(HorseShipment, MovesAndWhereEveryUnitEndsUp) {
    for (const HorseCase& c : kHorseCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (char id : c.weaponsOn) putWeapon(std::string(1, id));
        Steps steps;
        steps.on(Steps::prompt(kSelectHorseToShip), clickOn("A"));
        if (c.weaponsOn.find('A') != std::string::npos)
            steps.on(Steps::prompt("Pick Up Weapon?"), Steps::clickAt(answerPoint(pickUpWeaponQuestion(), c.load)));
        addMoves(steps, c.moves);
        steps.install();
        EXPECT_EQ(c.result, selectHorse(0, kShipmentTarget));
        EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
        EXPECT_EQ(c.items, items("ABCD"));
        EXPECT_EQ(c.weapons, player(0).weapons);
        EXPECT_EQ(2, player(0).horses) << "a shipment keeps the horse count";
        expectRecordsClear();
        EXPECT_EQ("", g().gameText->txt1);
    }
}

TEST_F(HorseShipment, UnreachableDestinationIsToldWithTheRefusalBeep) {
    std::vector<std::string> boxes;
    Steps steps;
    steps.on(Steps::prompt(kSelectHorseToShip), clickOn("A"))
        .on(Steps::prompt(kMoveYourHorseTo), clickOn("D"))
        .on(Steps::message(kHorseCantReach), [&] { boxes.push_back(g().gameText->infoBoxTxt); });
    steps.install();
    const std::int64_t start = hl::Now();
    EXPECT_EQ(0, selectHorse(0, kShipmentTarget));
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(1, noBeeps());
    EXPECT_GE(hl::Now() - start, 1500);
    EXPECT_EQ("", g().gameText->infoBoxTxt);
}

// Water and empty panel clicks do nothing; another's territory, an own one
// without a horse, and (as destination) an own one with a horse are refused.
TEST_F(HorseShipment, RefusedClicksBeepAndTheScreenWaitsOn) {
    const TPoint water{6 * 16 + 8, 8};
    TPoint destinationPointer{};
    Steps steps;
    steps.on(Steps::prompt(kSelectHorseToShip), clickOn("E"))
        .on(Steps::next(), clickOn("B"))
        .on(Steps::next(), Steps::clickAt(water))
        .on(Steps::next(), Steps::clickAt(300, 570))
        .on(Steps::next(), clickOn("A"))
        .on(Steps::prompt(kMoveYourHorseTo), [&] {
            destinationPointer = {plat::MouseX(), plat::MouseY()};
            hl::Click(on("E").x, on("E").y);
        })
        .on(Steps::next(), clickOn("F"))
        .on(Steps::next(), Steps::clickAt(water))
        .on(Steps::next(), clickOn("B"))
        .on(Steps::text("Stop Here"), [] {
            EXPECT_EQ(70, plat::MouseX());
            EXPECT_EQ(520, plat::MouseY());
            hl::Click(70, 520);
        });
    steps.install();
    EXPECT_EQ(1, selectHorse(0, kShipmentTarget));
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    EXPECT_EQ(4, noBeeps());
    EXPECT_EQ(on("A").x, destinationPointer.x) << "the destination screen starts where the horse was clicked";
    EXPECT_EQ(on("A").y, destinationPointer.y);
}

// Each screen's Cancel: clicks just outside its box do nothing, a click on
// either corner cancels with every unit back.
struct CancelCase {
    const char* name;
    std::string before;  // the moves that lead to the screen
    Steps::Showing showing;
    Box box;
};

TEST_F(HorseShipment, EachCancelAnswersToItsEdges) {
    const Box stopCancel = stopScreenButtons()[kStopCancel].box;
    const CancelCase cases[] = {
        {"choosing", "", Steps::prompt(kSelectHorseToShip), {500, 555, 590, 590}},
        {"destination", "A", Steps::prompt(kMoveYourHorseTo), {480, 555, 570, 590}},
        {"stop", "A to B", Steps::text("Stop Here"), stopCancel},
    };
    EXPECT_EQ(480, stopCancel.left);
    EXPECT_EQ(550, stopCancel.top);
    EXPECT_EQ(540, stopCancel.right);
    EXPECT_EQ(575, stopCancel.bottom);
    for (const CancelCase& c : cases) {
        for (bool topLeft : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (topLeft ? " top left" : " bottom right"));
            TearDown();
            SetUp();
            putWeapon("A");
            Steps steps;
            if (!c.before.empty()) {
                steps.on(Steps::prompt(kSelectHorseToShip), clickOn("A"))
                    .on(Steps::prompt("Pick Up Weapon?"), Steps::clickAt(answerPoint(pickUpWeaponQuestion(), true)));
                addMoves(steps, c.before.substr(1));
            }
            clickAroundThenIn(steps, c.showing, c.box, topLeft);
            steps.install();
            EXPECT_EQ(0, selectHorse(0, kShipmentTarget));
            EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
            EXPECT_EQ(0, noBeeps());
            EXPECT_EQ("A:11 B:00", items("AB"));
            expectRecordsClear();
        }
    }
}

// Bringing a horse to an attack on E: which flags it sets, what it leaves
// on E, and the player's counts.
struct BringCase {
    const char* name;
    std::string from;
    bool weapon;       // the horse's territory holds one, and it is loaded
    bool eHolds;       // E already holds a horse and a weapon
    int result;
    // forces, forcesHorse, forcesWeapon, fHorseAdded, fWeaponAdded
    std::string flags;
    int horses, weapons;  // player 0's counts afterwards
};

TEST_F(HorseShipment, BringingAHorseSetsTheForcesFlags) {
    const BringCase cases[] = {
        {"bordering, alone", "A", false, false, 1, "10010", 1, 0},
        {"bordering, with a weapon", "A", true, false, 1, "10011", 1, 0},
        {"two steps, alone", "B", false, false, 1, "11010", 1, 0},
        {"two steps, with a weapon", "B", true, false, 1, "11111", 1, 0},
        {"two steps onto a horse and a weapon", "B", true, true, 1, "11100", 1, 0},
        {"three steps", "C", true, false, -1, "00000", 2, 1},
    };
    for (const BringCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.from != "A") {
            territory("A").horseRemove();
            putHorse(c.from);
            player(0).horses -= 1;
        }
        if (c.weapon) putWeapon(c.from);
        if (c.eHolds) {
            putHorse("E");
            putWeapon("E");
        }
        Tfight& fight = *g().fight;
        fight.territory = territory("E").index;
        Steps steps;
        steps.on(Steps::prompt(kSelectHorseToBring), clickOn(c.from));
        if (c.weapon)
            steps.on(Steps::prompt("Pick Up Weapon?"), Steps::clickAt(answerPoint(pickUpWeaponQuestion(), true)));
        steps.install();
        EXPECT_EQ(c.result, selectHorse(0, territory("E").index));
        EXPECT_TRUE(steps.done());
        const std::string flags = std::to_string(fight.forces) + std::to_string(fight.forcesHorse) +
                                  std::to_string(fight.forcesWeapon) + std::to_string(fight.fHorseAdded) +
                                  std::to_string(fight.fWeaponAdded);
        EXPECT_EQ(c.flags, flags);
        EXPECT_EQ(c.horses, player(0).horses);
        EXPECT_EQ(c.weapons, player(0).weapons);
        EXPECT_EQ(c.result == 1 || c.eHolds ? 1 : 0, territory("E").horse);
        const TShipment& s = *g().shipment;
        if (c.result == 1) {
            EXPECT_EQ(1, s.horseShipped) << "the attack planning still needs the record";
            EXPECT_EQ(territory(c.from).index, s.origTerritoryIndex);
            EXPECT_EQ(c.weapon ? 1 : 0, s.hWeaponPickedUp);
            EXPECT_EQ(0, territory(c.from).horse);
        } else {
            expectRecordsClear();
            EXPECT_EQ(1, territory(c.from).horse) << "the horse went home";
            EXPECT_EQ(c.weapon ? 1 : 0, territory(c.from).weapon);
        }
        EXPECT_EQ(0, noBeeps()) << "the attack planning tells the player";
    }
}

TEST_F(HorseShipment, CancelWhileChoosingBringsNothing) {
    g().fight->territory = territory("E").index;
    Steps steps;
    steps.on(Steps::prompt(kSelectHorseToBring), Steps::clickIn(unitChoiceCancelBox()));
    steps.install();
    EXPECT_EQ(0, selectHorse(0, territory("E").index));
    EXPECT_EQ(0, g().fight->forces);
    EXPECT_EQ("A:01 E:00", items("AE"));
    expectRecordsClear();
}

}  // namespace

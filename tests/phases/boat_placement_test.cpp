// "Place Your Boat" in both its modes: which territories take a boat, where
// the boat goes, the two refusal messages, and the load a shipped boat sets
// down or loses.
#include "phases/boat_placement.h"

#include <string>
#include <vector>

#include "phases/locate_territory.h"
#include "support/phase_board.h"

namespace {

namespace hl = plat::headless;

// Player 0 owns A, F, G and H, player 1 owns E. F lies inside E and touches
// no water. G's three ports will hold boats. H's only port is the lake
// (6,1) that E encloses, which no boat from the sea can reach. B is player
// 0's too, on the open sea below A.
const std::vector<std::string> kBoard = {
    "00000EEEEE",
    "0AA00E0HHE",
    "0AA00EEEEE",
    "000000EFE0",
    "000000EEE0",
    "G",
    "",
    "0BB",
};

class BoatPlacement : public PhaseBoard {
protected:
    void SetUp() override {
        PhaseBoard::SetUp();
        buildBoard(kBoard);
        addPlayers(2);
        own("AFGHB", 0);
        own("E", 1);
        for (const auto& [x, y] : {std::pair{0, 4}, {1, 5}, {0, 6}}) g().tileGrid[x][y]->boat = 1;
        hl::OnFlip([this](int) {
            const std::string& box = g().gameText->infoBoxTxt;
            if (!box.empty() && (messages.empty() || messages.back() != box)) messages.push_back(box);
        });
    }

    std::vector<std::string> messages;

    static void answer(bool yes, int frame) {
        const TPoint p = answerPoint(locateQuestion(), yes);
        hl::Click(p.x, p.y, hl::When::AtFrame(frame));
    }
    int run(int mode) {
        const Tplayer& p = player(0);
        return placeBoat(0, p.colourRed, p.colourGreen, p.colourBlue, p.colour, mode);
    }
    int boatsOf(const std::string& id) {
        int n = 0;
        for (const auto& tile : g().tileList.Walk()) n += tile->boat == 1 && tile->boatTerritoryIndex == territory(id).index;
        return n;
    }
};

TEST_F(BoatPlacement, ANewBoatGoesToTheFirstFreePortOfAnOwnCoast) {
    clickOn("F", 2);  // no coast: nothing at all
    clickOn("E", 4);  // another's: refused
    clickOn("G", 6);  // every port taken
    hl::Click(2 * 16 + 8, 2 * 16 + 8, hl::When::AtFrame(8));  // A's last tile
    answer(false, 12);
    hl::Click(2 * 16 + 8, 2 * 16 + 8, hl::When::AtFrame(16));
    answer(true, 20);
    EXPECT_EQ(1, run(kBuildBoat));

    EXPECT_EQ(std::vector<std::string>{kNoAvailablePorts}, messages);
    EXPECT_EQ(2, noBeeps());
    // A's first land tile is (1,1); its left neighbour is the first port.
    const auto& port = g().tileGrid[0][1];
    EXPECT_EQ(1, port->boat);
    EXPECT_EQ(territory("A").index, port->boatTerritoryIndex);
    EXPECT_EQ(g().gameInfo->boatPic, port->boatPic);
    EXPECT_EQ(1, territory("A").boats);
    EXPECT_EQ(1, boatsOf("A"));
    EXPECT_EQ(0, player(0).boats) << "the Development phase counts the boat";
    EXPECT_EQ(300, plat::MouseX());
    EXPECT_EQ(545, plat::MouseY());
}

TEST_F(BoatPlacement, CancelAfterNoPlacesNothing) {
    clickOn("A", 2);
    answer(false, 6);
    const Box cancel = locateCancelBox();
    hl::Click(cancel.left, cancel.bottom, hl::When::AtFrame(10));
    EXPECT_EQ(0, run(kBuildBoat));
    EXPECT_EQ(0, territory("A").boats);
    EXPECT_EQ(0, boatsOf("A"));
    EXPECT_EQ("", g().gameText->txt1);
}

// A shipped boat from A's port (0,1): H cannot be reached, B can. What it
// carries goes ashore on B, or is lost when B already holds one.
TEST_F(BoatPlacement, AShippedBoatSailsThereAndSetsDownItsLoad) {
    struct Case {
        bool bHoldsWeapon, bHoldsHorse;
    };
    const Case cases[] = {{false, false}, {true, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bHoldsWeapon) + std::to_string(c.bHoldsHorse));
        TearDown();
        SetUp();
        Tplayer& p = player(0);
        Tterritory& b = territory("B");
        b.weapon = c.bHoldsWeapon ? 1 : 0;
        b.horse = c.bHoldsHorse ? 1 : 0;
        // The player's counts hold the carried units and B's own.
        p.weapons = 1 + b.weapon;
        p.horses = 1 + b.horse;
        TShipment& shipment = *g().shipment;
        shipment.boatShipped = 1;
        shipment.bOrigTileX = 0;
        shipment.bOrigTileY = 1;
        shipment.bWeaponPickedUp = 1;
        shipment.horsePickedUp = 1;
        plat::MoveMouse(123, 45);

        clickOn("H", 2);
        clickOn("B", 6);
        answer(true, 10);
        EXPECT_EQ(1, run(kShipBoat));

        EXPECT_EQ(std::vector<std::string>{kBoatCantGetThere}, messages);
        EXPECT_EQ(1, noBeeps());
        EXPECT_EQ(0, territory("H").boats);
        EXPECT_EQ(1, b.boats);
        EXPECT_EQ(1, g().tileGrid[0][7]->boat) << "B's first free port, left of its first tile";
        // B holds one of each, its own or the one carried; a carried unit
        // that found B's already there is lost with the player's count.
        EXPECT_EQ(1, b.weapon);
        EXPECT_EQ(1, b.horse);
        EXPECT_EQ(1, p.weapons);
        EXPECT_EQ(1, p.horses);
        EXPECT_EQ(0, g().moves->success);
        EXPECT_EQ("", g().moves->previousMove) << "the walk's record is reset for the next move";
        EXPECT_NE(300, plat::MouseX()) << "a shipment does not move the pointer to the menu";
    }
}

}  // namespace

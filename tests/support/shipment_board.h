#pragma once
// The boards of the shipment tests, with two people on them.
//
// Over land: player 0 owns A, B, C, D and F, player 1 owns E.
//
//     AABBCC0DD      A-B and B-C border each other, so C is two steps from
//     AABBCC0DD      A through B; D lies across the water. E borders A, F
//     EEFF           borders B and E, and touches A only at a corner.
//     EEFF
//
// Over water: player 0 owns A and B, player 1 owns E, H and F.
//
//     AA000EEEEE     A's boats lie on its ports. E's first free port is
//     AA000E0HHE     (4,0). H's only port is the lake at (6,1) that E
//     00000EEEEE     encloses. B lies on the open sea below; F's four ports
//                    hold F's own boats.
//     B000F
//     B

#include <string>
#include <vector>

#include "phases/item_placement.h"
#include "support/phase_board.h"
#include "support/screen_steps.h"

class ShipmentBoard : public PhaseBoard {
protected:
    void landBoard() {
        buildBoard({"AABBCC0DD", "AABBCC0DD", "EEFF", "EEFF"});
        addPlayers(2);
        own("ABCDF", 0);
        own("E", 1);
    }

    void seaBoard() {
        buildBoard({"AA000EEEEE", "AA000E0HHE", "00000EEEEE", "", "B000F", "B"});
        addPlayers(2);
        own("AB", 0);
        own("EHF", 1);
        for (const auto& [x, y] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}}) putBoat("F", x, y);
    }

    // A boat of the territory on water tile (x, y), counted by its territory
    // and its owner.
    void putBoat(const std::string& id, int x, int y) {
        Tterritory& t = territory(id);
        Ttiles& tile = *g().tileGrid[x][y];
        tile.boat = 1;
        tile.boatPic = g().gameInfo->boatPic;
        tile.boatTerritoryIndex = t.index;
        t.boats += 1;
        player(t.playerIndex).boats += 1;
    }
    // A horse or weapon on the territory, counted by its owner.
    void putHorse(const std::string& id) {
        placeTerritoryItem(territory(id).index, kHorseItem);
        player(territory(id).playerIndex).horses += 1;
    }
    void putWeapon(const std::string& id) {
        placeTerritoryItem(territory(id).index, kWeaponItem);
        player(territory(id).playerIndex).weapons += 1;
    }

    // The moves leave nothing in hand and no route behind.
    void expectRecordsClear() {
        const TShipment& s = *g().shipment;
        EXPECT_EQ(0, s.horseShipped + s.weaponShipped + s.boatShipped + s.hWeaponPickedUp + s.bWeaponPickedUp +
                         s.horsePickedUp);
        EXPECT_EQ(2, s.horseMovesLeft);
        EXPECT_EQ("", s.origFileIdentifier);
        EXPECT_EQ(0, g().moves->success);
        EXPECT_EQ(0, g().moves->moves);
    }

    // What the territories named hold, as "weapon,horse" per territory:
    // "A:01 B:10".
    std::string items(const std::string& ids) {
        std::string out;
        for (char c : ids) {
            const Tterritory& t = territory(std::string(1, c));
            if (!out.empty()) out += ' ';
            out += std::string(1, c) + ":" + std::to_string(t.weapon) + std::to_string(t.horse);
        }
        return out;
    }

    // Clicks just outside each edge of a Cancel box, which must do nothing,
    // then on one of its corners, which cancels.
    static void clickAroundThenIn(ScreenSteps& steps, const ScreenSteps::Showing& showing, const Box& b,
                                  bool topLeft) {
        steps.on(showing, ScreenSteps::clickAt(b.left - 1, b.top))
            .on(showing, ScreenSteps::clickAt(b.right + 1, b.bottom))
            .on(showing, ScreenSteps::clickAt(b.left, b.top - 1))
            .on(showing, ScreenSteps::clickAt(b.right, b.bottom + 1))
            .on(showing, topLeft ? ScreenSteps::clickAt(b.left, b.top) : ScreenSteps::clickAt(b.right, b.bottom));
    }

    static ScreenSteps::Act clickOn(const std::string& id) { return ScreenSteps::clickAt(on(id)); }
};

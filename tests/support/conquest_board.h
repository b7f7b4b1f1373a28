#pragma once
// The boards of the Conquest tests.
//
// Land and sea, player 0 attacking player 1's C:
//
//     AABBCC0DD      B and G border C; A lies two steps from C, through B or
//     AABBCC0DD      G. D lies across the water and borders nothing; its
//     GGGGCC0DD      boats go on (6,0) down to (6,2), C's first free port is
//     000000000      (6,0). G's first port is (0,3), on the sea below.
//
// Allies, player 0 attacking player 1's T:
//
//     AATTBB         A is player 0's, D player 1's; the scan meets B (player
//     AATTBB         2) before C (player 3), so B's owner is ally 1 and C's
//     CCCDDD         ally 2.

#include <string>

#include "model/tile_pictures.h"
#include "phases/attack_planning.h"
#include "phases/attack_strength.h"
#include "support/shipment_board.h"

class ConquestBoard : public ShipmentBoard {
protected:
    void SetUp() override {
        ShipmentBoard::SetUp();
        plat::headless::SetLimits(900000, 6000);
    }

    void landAndSea() {
        buildBoard({"AABBCC0DD", "AABBCC0DD", "GGGGCC0DD", "000000000"});
        addPlayers(2);
        own("ABGD", 0);
        own("C", 1);
    }

    void alliesBoard() {
        buildBoard({"AATTBB", "AATTBB", "CCCDDD"});
        addPlayers(4);
        own("A", 0);
        own("TD", 1);
        own("B", 2);
        own("C", 3);
    }

    // The attack record as "Attack Where?" leaves it for the planning.
    void planOn(const std::string& target, int attacker = 0, int attackNumber = 1) {
        setUpAttack(player(attacker), attackNumber, territory(target));
        // The planning panel names the defender's colour before any ally
        // chooses.
        g().fight->defendingColour = player(territory(target).playerIndex).colour;
    }

    bool landShows(const std::string& id, const std::string& colour) {
        const auto picture = plat::LoadImage(landImage(colour), -1);
        for (const auto& tile : g().tileList.Walk())
            if (tile->fileIdentifier == id && tile->picture != picture) return false;
        return true;
    }
};

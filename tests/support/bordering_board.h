#pragma once
// The board of the adjacency scan and attack strength tests. T is the
// target. C, E, B and D border it over land (E along three edges, B along
// two); F and G touch it only at a corner; I is an island with J at its
// corner; K sits in the grid's bottom-right corner beside L. Every territory
// starts as player 1's.

#include <string>
#include <vector>

#include "model/map_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

inline std::vector<std::string> borderingRows() {
    std::vector<std::string> rows(30, "");
    rows[0] = "F0BBG";
    rows[1] = "CTTTD";
    rows[2] = "EEEEE";
    rows[10] = std::string(10, '0') + "I";
    rows[11] = std::string(11, '0') + "J";
    rows[29] = std::string(38, '0') + "LK";
    return rows;
}

class BorderingBoard : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        buildBoard(borderingRows());
        for (const auto& t : g().territoryList.Walk()) t->playerIndex = 1;
    }

    Tterritory& territory(const std::string& id) { return *territoryByIdentifier(id); }

    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const auto& entry : g().adjacentTileList.Snapshot()) ids.push_back(entry->fileIdentifier);
        return ids;
    }
};

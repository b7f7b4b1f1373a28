// Who borders a territory over land: the scan order, the copied entries and
// the list that is never emptied by the scan itself.
#include "model/adjacency_scan.h"

#include <string>
#include <vector>

#include "support/bordering_board.h"

namespace {

using AdjacencyScan = BorderingBoard;

TEST_F(AdjacencyScan, ScanListsEachLandNeighbourOnceInScanOrder) {
    g().fight->fileIdentifier = "T";
    EXPECT_EQ(findAdjacentTerritories(), 4);
    // Left, right, up, down of each target tile, row by row: C and E from
    // (1,1), B from (2,1), D from (3,1). Corner contacts F and G are absent.
    EXPECT_EQ(listed(), (std::vector<std::string>{"C", "E", "B", "D"}));
    const auto entries = g().adjacentTileList.Snapshot();
    EXPECT_EQ(entries[0]->territoryIndex, territory("C").index);
    EXPECT_EQ(entries[3]->territoryIndex, territory("D").index);
}

TEST_F(AdjacencyScan, ScanCopiesTheNeighbourAsItIsNow) {
    Tterritory& e = territory("E");
    e.horse = 1;
    e.weapon = 1;
    e.boats = 2;
    e.city = 1;
    e.playerIndex = 3;
    g().fight->fileIdentifier = "T";
    findAdjacentTerritories();
    const auto entry = g().adjacentTileList.At(1);
    EXPECT_EQ(entry->fileIdentifier, "E");
    EXPECT_EQ(entry->horse, 1);
    EXPECT_EQ(entry->weapon, 1);
    EXPECT_EQ(entry->boats, 2);
    EXPECT_EQ(entry->city, 1);
    EXPECT_EQ(entry->playerIndex, 3);
}

TEST_F(AdjacencyScan, ScanWithoutEmptyingKeepsOldEntriesAndAddsNoDuplicates) {
    g().fight->fileIdentifier = "T";
    EXPECT_EQ(findAdjacentTerritories(), 4);
    EXPECT_EQ(findAdjacentTerritories(), 4);
    // F's only land neighbour, C, is already listed.
    g().fight->fileIdentifier = "F";
    EXPECT_EQ(findAdjacentTerritories(), 4);
    // B borders G (new), then T (new) and D (listed).
    g().fight->fileIdentifier = "B";
    EXPECT_EQ(findAdjacentTerritories(), 6);
    EXPECT_EQ(listed(), (std::vector<std::string>{"C", "E", "B", "D", "T", "G"}));
}

TEST_F(AdjacencyScan, DuplicatesAreRecognisedByMapCharacter) {
    // An entry left by an earlier scan with E's character but another number
    // still keeps E out.
    auto stale = TadjacentTile::Create();
    stale->fileIdentifier = "E";
    stale->territoryIndex = 99;
    g().fight->fileIdentifier = "T";
    EXPECT_EQ(findAdjacentTerritories(), 4);
    EXPECT_EQ(listed(), (std::vector<std::string>{"E", "C", "B", "D"}));
}

TEST_F(AdjacencyScan, GridEdgesAndCornersAreSafe) {
    g().fight->fileIdentifier = "K";
    EXPECT_EQ(findAdjacentTerritories(), 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"L"}));
}

}  // namespace

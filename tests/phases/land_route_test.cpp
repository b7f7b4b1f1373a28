#include "phases/land_route.h"

#include <map>
#include <string>
#include <vector>

#include "model/map_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

constexpr int kMover = 0;

// A-M-D in a line along the top edge (D two tiles long); E at the right end
// of A's row and F at the bottom of A's column, to touch A only if the map
// wrapped; G and H touching only at a corner; P and Q across one water tile;
// R and S above the two tiles of T, so R reaches T directly and through S.
std::vector<std::string> fixtureRows() {
    std::vector<std::string> rows(30, "");
    rows[0] = "AMDD" + std::string(35, '0') + "E";
    rows[2] = "0000G";
    rows[3] = "00000H";
    rows[5] = "P0Q";
    rows[7] = "RS";
    rows[8] = "TT";
    rows[29] = "F";
    return rows;
}

struct RouteCase {
    const char* name;
    std::string from;
    std::string to;
    int limit;
    std::map<std::string, int> owners;  // everything else belongs to nobody
    int steps;                          // 0: no route
};

const std::vector<RouteCase> kCases = {
    {"touching, nobody's", "A", "M", 1, {}, 1},
    {"touching, others' start and destination", "A", "M", 1, {{"A", 2}, {"M", 1}}, 1},
    {"through an own territory to another's", "A", "D", 2, {{"M", kMover}, {"D", 1}}, 2},
    {"two steps with one allowed", "A", "D", 1, {{"M", kMover}}, 0},
    {"through another player's territory", "A", "D", 2, {{"M", 1}}, 0},
    {"through nobody's territory", "A", "D", 2, {}, 0},
    {"no steps left", "A", "M", 0, {}, 0},
    {"direct route found after a longer one", "R", "T", 2, {{"R", kMover}, {"S", kMover}}, 1},
    {"corner contact only", "G", "H", 2, {{"G", kMover}, {"H", kMover}}, 0},
    {"across water", "P", "Q", 2, {{"P", kMover}, {"Q", kMover}}, 0},
    {"left edge to right edge", "A", "E", 2, {{"A", kMover}, {"M", kMover}, {"D", kMover}}, 0},
    {"right edge to left edge", "E", "A", 2, {{"E", kMover}}, 0},
    {"bottom edge to top edge", "F", "A", 2, {{"F", kMover}}, 0},
    {"itself, two touching tiles", "D", "D", 1, {}, 1},
    {"itself, one tile, through an own neighbour", "A", "A", 2, {{"M", kMover}}, 2},
    {"itself, one tile, one step allowed", "A", "A", 1, {{"M", kMover}}, 0},
    {"itself, one tile, through another's neighbour", "A", "A", 2, {{"M", 1}}, 0},
};

void setOwners(const std::map<std::string, int>& owners) {
    for (const auto& t : game().territoryList.Walk()) t->playerIndex = -1;
    for (const auto& [id, owner] : owners) territoryByIdentifier(id)->playerIndex = owner;
}

class LandRouteTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        buildBoard(fixtureRows());
    }
};

// The cases run one after another on the same record, as searches do in a
// game, so a failure after a success also shows that nothing leaks.
TEST_F(LandRouteTest, RoutesAndTheirLengths) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        setOwners(c.owners);
        EXPECT_EQ(landRouteSteps(c.from, c.to, kMover, c.limit), c.steps);
        EXPECT_EQ(g().moves->success, c.steps > 0 ? 1 : 0);
        EXPECT_EQ(g().moves->moves, c.steps);
    }
}

TEST_F(LandRouteTest, SearchStartsFromAClearRecordAndLeavesTheBoatWalkAlone) {
    TMoves& moves = *g().moves;
    moves.previousMove = "up";
    moves.island = 1;
    moves.islandPos = 15;
    ASSERT_EQ(landRouteSteps("A", "M", kMover, 2), 1);

    // Called the way the shipment screens call it, without clearing first.
    findLandPath("A", "E", kMover, 1, 2);
    EXPECT_EQ(moves.success, 0);
    EXPECT_EQ(moves.moves, 0);
    // A success left by a boat walk does not answer for a search either.
    moves.success = 1;
    findLandPath("P", "Q", kMover, 1, 1);
    EXPECT_EQ(moves.success, 0);

    EXPECT_EQ(moves.previousMove, "up");
    EXPECT_EQ(moves.island, 1);
    EXPECT_EQ(moves.islandPos, 15);
}

// Every unit moves at most two steps; a larger limit must not make the search
// run away.
using LandRouteLimitTest = GameFixture;

TEST_F(LandRouteLimitTest, LimitsAboveTwoSearchAsTwo) {
    buildBoard({"ABCD"});
    setOwners({{"B", kMover}, {"C", kMover}});
    EXPECT_EQ(landRouteSteps("A", "C", kMover, 9), 2);
    EXPECT_EQ(landRouteSteps("A", "D", kMover, 9), 0);
}

}  // namespace

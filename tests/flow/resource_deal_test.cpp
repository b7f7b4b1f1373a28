/*
 * Tests the resource deal: how many resources a game gets, how the kinds split, where icons land,
 * clearing, a seeded replay of the draws, maps too small for the deal, and the Yes/No question
 * that accepts a deal or asks for another. Each test builds a board with buildBoard from a shipped
 * map file or from generated rows, sets the game info, deals, and reads the result back through
 * currentDeal and dealtSplit. Tests that show the question call openScreen first, and tests that
 * deal twice on one board call clearResources in between.
 */
#include "flow/resource_deal.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/font_size.h"
#include "model/map_click.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

// Reads a shipped map as text rows and strips a trailing carriage return so a CRLF file gives the
// same rows as an LF one; if the file cannot be opened, the first getline fails and the result is
// empty.
std::vector<std::string> shippedMapRows(const std::string& name) {
    std::ifstream in(std::string(VELMARAN_SOURCE_DIR) + "/assets/maps/" + name + ".map", std::ios::binary);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

// Separate territories of a single tile each, on every other column of
// row 1 (so no two touch).
std::vector<std::string> singleTileRows(int count) {
    // Character i names territory i; the first 20 go on even columns of row 1 and the rest on row
    // 3, with empty rows between. For example, count 3 puts '1', '2' and '3' at columns 0, 2 and 4
    // of row 1.
    const std::string ids = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabc";
    std::string row(40, '0');
    std::string row2(40, '0');
    for (int i = 0; i < count; ++i) {
        if (i < 20)
            row[static_cast<std::size_t>(2 * i)] = ids[static_cast<std::size_t>(i)];
        else
            row2[static_cast<std::size_t>(2 * (i - 20))] = ids[static_cast<std::size_t>(i)];
    }
    // The blank row 2 keeps tiles of row 1 from touching those of row 3.
    return {"", row, "", row2};
}

// One dealt resource: the territory's index, its kind and its icon tile's coordinates; the
// defaulted equality lets whole deals be compared in order.
struct Dealt {
    int territory;
    std::string kind;
    int x, y;
    bool operator==(const Dealt&) const = default;
};

// Returns the first flag that is set, so a territory with two flags would be reported as only one
// kind; an empty string means nothing was dealt.
std::string kindOf(const Tterritory& t) {
    if (t.gold) return "gold";
    if (t.trees) return "tree";
    if (t.iron) return "iron";
    if (t.coal) return "coal";
    if (t.grazing) return "grazing";
    return "";
}

// Lists the territories whose resources count is 1, in territory list order, which is the order
// the expected deals are built in.
std::vector<Dealt> currentDeal() {
    std::vector<Dealt> out;
    for (const auto& t : game().territoryList.Walk())
        if (t->resources == 1) out.push_back({t->index, kindOf(*t), t->resourceTileX, t->resourceTileY});
    return out;
}

class ResourceDealTest : public GameFixture {
protected:
    // The question screen draws on an open display with the 32-pixel font.
    void openScreen() {
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        setFontSize(32);
        hl::SetLimits(60000, 200);
    }

    // Sets only the game-info fields the deal reads; the territory count comes from buildBoard.
    void setup(int players, int compPlayers, int abundance) {
        g().gameInfo->players = players;
        g().gameInfo->compPlayers = compPlayers;
        g().gameInfo->resourceAbundance = abundance;
    }

    // Every territory holds at most one resource; a dealt one has its icon on
    // one of its own tiles, the others hold nothing at all.
    void expectConsistentDeal() {
        for (const auto& t : g().territoryList.Walk()) {
            SCOPED_TRACE("territory " + t->fileIdentifier);
            const int flags = t->gold + t->trees + t->iron + t->coal + t->grazing;
            EXPECT_LE(flags, 1);
            EXPECT_EQ(t->resources, flags);
            if (flags == 1) {
                ASSERT_NE(t->resourcePic, nullptr);
                auto tile = tileAtPoint(t->resourceTileX, t->resourceTileY);
                ASSERT_NE(tile, nullptr);
                EXPECT_EQ(tile->x, t->resourceTileX);
                EXPECT_EQ(tile->y, t->resourceTileY);
                EXPECT_EQ(territoryOfTile(*tile), t);
            } else {
                EXPECT_EQ(t->resourcePic, nullptr);
                // Zero coordinates mark an undealt territory, so clearing must reset them as well
                // as the flags.
                EXPECT_EQ(t->resourceTileX, 0);
                EXPECT_EQ(t->resourceTileY, 0);
            }
        }
    }

    ResourceSplit dealtSplit() {
        ResourceSplit s;
        for (const auto& t : g().territoryList.Walk()) {
            s.gold += t->gold;
            s.trees += t->trees;
            s.coal += t->coal;
            s.iron += t->iron;
            s.grazing += t->grazing;
        }
        return s;
    }
};

TEST_F(ResourceDealTest, CountFollowsPlayersAndAbundance) {
    struct Case {
        int players, compPlayers, abundance, expected;
    };
    // A game for one person counts the computer too.
    const Case cases[] = {
        {1, 1, 1, 8},  {1, 1, 2, 12}, {1, 1, 3, 16}, {2, 0, 1, 8},  {2, 0, 2, 12}, {2, 0, 3, 16},
        {3, 0, 1, 12}, {3, 0, 2, 16}, {3, 0, 3, 20}, {4, 0, 1, 12}, {4, 0, 2, 16}, {4, 0, 3, 20},
    };
    buildBoard(shippedMapRows("Velmaran"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, abundance " << c.abundance);
        setup(c.players, c.compPlayers, c.abundance);
        dealResources();
        EXPECT_EQ(g().gameInfo->resources, c.expected);
        EXPECT_EQ(static_cast<int>(currentDeal().size()), c.expected);
        expectConsistentDeal();
        // Cleared after each case so every deal starts from an empty board.
        clearResources();
    }
}

TEST_F(ResourceDealTest, KindsAreSplitInTheirCycle) {
    struct Case {
        int count, gold, trees, coal, iron, grazing;
    };
    // The counts follow one unit at a time in the cycle gold, trees, coal, iron, grazing. For 12:
    // two full cycles give 10, then gold and trees get one more each, so the split is 3, 3, 2, 2,
    // 2.
    const Case cases[] = {{8, 2, 2, 2, 1, 1}, {12, 3, 3, 2, 2, 2}, {16, 4, 3, 3, 3, 3}, {20, 4, 4, 4, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const ResourceSplit s = splitResources(c.count);
        EXPECT_EQ(s.gold, c.gold);
        EXPECT_EQ(s.trees, c.trees);
        EXPECT_EQ(s.coal, c.coal);
        EXPECT_EQ(s.iron, c.iron);
        EXPECT_EQ(s.grazing, c.grazing);
    }

    // Two players, High: 4 gold and 3 of each other kind on 16 territories.
    buildBoard(shippedMapRows("Velmaran"));
    setup(2, 0, 3);
    dealResources();
    const ResourceSplit d = dealtSplit();
    EXPECT_EQ(d.gold, 4);
    EXPECT_EQ(d.trees, 3);
    EXPECT_EQ(d.coal, 3);
    EXPECT_EQ(d.iron, 3);
    EXPECT_EQ(d.grazing, 3);
    std::set<int> holders;
    for (const Dealt& r : currentDeal()) holders.insert(r.territory);
    // Sixteen distinct holders for 16 resources shows that no territory got two.
    EXPECT_EQ(holders.size(), 16u);
}

TEST_F(ResourceDealTest, SingleTileTerritoryGetsItsIconOnThatTile) {
    buildBoard(singleTileRows(3));
    placeResource("coal", "2", 1);
    const Tterritory& t = *territoryByIdentifier("2");
    EXPECT_EQ(t.resources, 1);
    EXPECT_EQ(t.resourceTileX, 2 * 16);
    EXPECT_EQ(t.resourceTileY, 16);
    EXPECT_NE(t.resourcePic, nullptr);
}

TEST_F(ResourceDealTest, ClearingTakesEverythingOfTheDealAway) {
    buildBoard(shippedMapRows("Velmaran"));
    setup(4, 0, 3);
    dealResources();
    ASSERT_EQ(currentDeal().size(), 20u);
    clearResources();
    for (const auto& t : g().territoryList.Walk()) {
        EXPECT_EQ(t->gold + t->trees + t->iron + t->coal + t->grazing + t->resources, 0);
        EXPECT_EQ(t->resourcePic, nullptr);
        EXPECT_EQ(t->resourceTileX + t->resourceTileY, 0);
    }
}

TEST_F(ResourceDealTest, FixedSeedDealsInTheDocumentedDrawOrder) {
    buildBoard(shippedMapRows("Twinvale"));
    setup(2, 0, 1);
    const int territories = g().gameInfo->territories;

    // Replay the generator by hand: the territory draws first, one more for
    // the draw that finds every resource handed out, then each icon in
    // territory number order, row before column, until the tile is the
    // territory's.
    plat::SeedRandom(20240611);
    // Kinds are handed to territories in this order, which differs from the order in which
    // splitResources counts them.
    const char* order[] = {"gold", "tree", "iron", "coal", "grazing"};
    const int units[] = {2, 2, 1, 2, 1};  // gold, trees, iron, coal, grazing of 8
    std::vector<std::string> kindOfTerritory(static_cast<std::size_t>(territories));
    std::set<int> drawn;
    int kind = 0;
    int unitsLeft = units[0];
    // Nine draws for eight resources: the ninth is drawn and thrown away, just as the generator
    // does, so the icon draws that follow use the same random numbers.
    for (int dealt = 0; dealt <= 8; ++dealt) {
        int pick;
        // A repeated pick is drawn again, and each redraw uses up a number too.
        do pick = plat::RandomInt(0, territories - 1);
        while (drawn.count(pick));
        drawn.insert(pick);
        if (dealt == 8) break;
        while (unitsLeft == 0) unitsLeft = units[++kind];
        kindOfTerritory[static_cast<std::size_t>(pick)] = order[kind];
        --unitsLeft;
    }
    std::vector<Dealt> expected;
    for (int i = 0; i < territories; ++i) {
        const std::string& k = kindOfTerritory[static_cast<std::size_t>(i)];
        if (k.empty()) continue;
        const auto& t = g().territories[static_cast<std::size_t>(i)];
        std::shared_ptr<Ttiles> tile;
        do {
            // Row is drawn before column, and a tile counts only if both its territory index and
            // its file identifier match the territory's.
            const int row = plat::RandomInt(0, 29);
            const int column = plat::RandomInt(0, 39);
            tile = g().tileGrid[column][row];
        } while (tile->territoryIndex != i || tile->fileIdentifier != t->fileIdentifier);
        expected.push_back({i, k, tile->x, tile->y});
    }

    plat::SeedRandom(20240611);
    dealResources();
    EXPECT_EQ(currentDeal(), expected);

    clearResources();
    // Reseeding after a clear must give the same deal, so the deal depends only on the seed and
    // the board.
    plat::SeedRandom(20240611);
    dealResources();
    EXPECT_EQ(currentDeal(), expected);
}

TEST_F(ResourceDealTest, MapWithoutATerritoryToSpareDealsWhatFits) {
    struct Case {
        int territories, players, abundance;
        int dealt, gold, trees, iron, coal, grazing;
    };
    // Gold first, then trees, iron, coal, grazing, as the deal hands them out.
    const Case cases[] = {
        {5, 2, 1, 5, 2, 2, 1, 0, 0},   // 8 to deal
        {8, 2, 1, 8, 2, 2, 1, 2, 1},   // exactly 8: the last draw has nowhere to go
        {20, 4, 3, 20, 4, 4, 4, 4, 4},
        {1, 2, 1, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.territories << " territories");
        // A fresh game for each case, since the boards differ in size.
        freshGame();
        buildBoard(singleTileRows(c.territories));
        setup(c.players, 0, c.abundance);
        dealResources();
        EXPECT_EQ(g().gameInfo->resources, c.dealt);
        const ResourceSplit d = dealtSplit();
        EXPECT_EQ(d.gold, c.gold);
        EXPECT_EQ(d.trees, c.trees);
        EXPECT_EQ(d.iron, c.iron);
        EXPECT_EQ(d.coal, c.coal);
        EXPECT_EQ(d.grazing, c.grazing);
        expectConsistentDeal();
    }
}

TEST_F(ResourceDealTest, NoDealsAgainAndYesKeepsTheDeal) {
    buildBoard(shippedMapRows("Velmaran"));
    setup(2, 0, 2);
    plat::SeedRandom(777);
    openScreen();

    std::vector<Dealt> refused;
    std::vector<std::string> prompts;
    std::vector<std::pair<int, int>> pointerAtQuestion;
    hl::OnFlip([&](int frame) {
        prompts.push_back(g().gameText->txt1);
        // Frame 1 shows the first question, so the deal recorded here is the one that No refuses.
        if (frame == 1) {
            refused = currentDeal();
            pointerAtQuestion.push_back({plat::MouseX(), plat::MouseY()});
            EXPECT_TRUE(hl::SaveFrame(std::string(VELMARAN_BINARY_DIR) + "/resource_deal.png"));
        }
        // Frame 3 shows the question again after the new deal.
        if (frame == 3) pointerAtQuestion.push_back({plat::MouseX(), plat::MouseY()});
    });
    // No at the left end of its box, then Yes at the right end of its box.
    hl::Click(533, 495, hl::When::AtFrame(2));
    hl::Click(525, 535, hl::When::AtFrame(5));
    distributeResources();

    ASSERT_EQ(pointerAtQuestion.size(), 2u);
    EXPECT_EQ(pointerAtQuestion[0], std::make_pair(483, 510));
    // The pointer is not moved onto Yes again after No.
    EXPECT_EQ(pointerAtQuestion[1], std::make_pair(533, 495));
    EXPECT_EQ(prompts.front(), "Resources Distributed Okay?");
    // The Yes click on frame 5 ends the question.
    EXPECT_EQ(hl::FrameNumber(), 5);

    // Two players on abundance 2 get 12 resources.
    EXPECT_EQ(g().gameInfo->resources, 12);
    const std::vector<Dealt> kept = currentDeal();
    EXPECT_EQ(kept.size(), 12u);
    // After the No, the new deal from the seeded generator differs from the refused one.
    EXPECT_NE(kept, refused);
    expectConsistentDeal();
    EXPECT_EQ(g().gameText->txt1, "");
    EXPECT_EQ(g().gameText->txtYes, "");
}

TEST_F(ResourceDealTest, PressesBesideTheAnswersAreIgnored) {
    buildBoard(shippedMapRows("Velmaran"));
    setup(2, 0, 1);
    openScreen();
    hl::Click(526, 510, hl::When::AtFrame(1));  // between the boxes
    hl::Click(483, 536, hl::When::AtFrame(2));  // below Yes
    hl::Click(472, 510, hl::When::AtFrame(3));  // left of Yes
    // Because the question ends on frame 4, a press at x 473 counts as Yes while one at 472 does
    // not, so the left edge of the Yes box lies between them.
    hl::Click(473, 510, hl::When::AtFrame(4));
    distributeResources();
    EXPECT_EQ(hl::FrameNumber(), 4);
    // Two players on abundance 1 keep the 8 resources from the first deal.
    EXPECT_EQ(currentDeal().size(), 8u);
}

}  // namespace

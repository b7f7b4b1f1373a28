/*
 * Checks which territories a new city marks as doubled, that each doubled territory shows the
 * doubled icon, that the city's tiles show the city picture, and that each resource's doubled icon
 * is one shared image. Each case gets a fresh game and board, with an owner and at most one
 * resource per holding; build then marks the city and runs the tile and doubling routines, and
 * doubled reads the result back.
 */
#include "phases/city_placement.h"

#include <string>
#include <vector>

#include "model/map_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

// None leaves resources at 0; every other value sets resources to 1 and exactly one matching flag.
enum Resource { None, Coal, Iron, Gold, Trees, Grazing };

struct Holding {
    std::string id;
    int owner;
    Resource resource;
};

struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Holding> holdings;
    std::vector<std::string> cities;  // built in order by their owners
    std::string expectedDoubled;      // map characters, in list order
};

class CityPlacement : public GameFixture {
protected:
    void setUp(const Case& c) {
        freshGame();
        buildBoard(c.rows);
        for (const Holding& h : c.holdings) {
            Tterritory& t = *territoryByIdentifier(h.id);
            t.playerIndex = h.owner;
            // Every flag is written, so a holding fully replaces whatever the board builder left
            // on that territory.
            t.resources = h.resource == None ? 0 : 1;
            t.coal = h.resource == Coal;
            t.iron = h.resource == Iron;
            t.gold = h.resource == Gold;
            t.trees = h.resource == Trees;
            t.grazing = h.resource == Grazing;
        }
    }
    void build(const std::string& id) {
        Tterritory& t = *territoryByIdentifier(id);
        t.city = 1;
        // Tiles are marked from the territory's index, file character and owner before the
        // doubling pass runs on it.
        setCityTiles(t.index, t.fileIdentifier, t.playerIndex);
        doubleCityTerritory(t);
    }
    std::string doubled() {
        std::string ids;
        for (const auto& t : g().territoryList.Walk())
            if (t->resDoubled == 1) ids += t->fileIdentifier;
        return ids;
    }
};

TEST_F(CityPlacement, WhichTerritoriesACityDoubles) {
    const Case cases[] = {
        {"own side neighbours and the city itself; not the enemy",
         {"TIE", "0T0"},
         {{"I", 1, Iron}, {"T", 1, Trees}, {"E", 2, Coal}},
         {"I"},
         "TI"},
        {"grazing is never doubled, as city or as neighbour",
         {"GCH"},
         {{"G", 1, Grazing}, {"C", 1, Coal}, {"H", 1, Grazing}},
         {"C", "G"},
         "C"},
        {"neither across water nor diagonally",
         {"C0A", "0B0"},
         {{"C", 1, Gold}, {"A", 1, Coal}, {"B", 1, Iron}},
         {"C"},
         "C"},
        {"unowned neighbours and neighbours without a resource stay",
         {"NCX"},
         {{"N", -1, Coal}, {"C", 1, Iron}, {"X", 1, None}},
         {"C"},
         "C"},
        {"a second city leaves a doubled neighbour doubled once",
         {"AMB"},
         {{"A", 1, Coal}, {"M", 1, Trees}, {"B", 1, Gold}},
         {"A", "B"},
         "AMB"},
    };
    // setUp starts a fresh game each time, so no city or doubling carries over between cases.
    for (const Case& c : cases) {
        setUp(c);
        for (const std::string& id : c.cities) build(id);
        EXPECT_EQ(c.expectedDoubled, doubled()) << c.name;
        for (const auto& t : g().territoryList.Walk()) {
            if (t->resDoubled != 1) continue;
            // A doubled territory must also have had its resource picture switched to the doubled
            // icon for its resource.
            EXPECT_EQ(doubledResourcePicture(*t), t->resourcePic) << c.name << " " << t->fileIdentifier;
        }
    }
}

TEST_F(CityPlacement, EveryTileOfTheCityTerritoryShowsTheCityAndNoOther) {
    setUp({"", {"AAB", "A0B"}, {{"A", 1, Coal}, {"B", 1, Iron}}, {}, ""});
    build("A");
    for (const auto& tile : g().tileList.Walk()) {
        const bool inCity = tile->fileIdentifier == "A";
        EXPECT_EQ(inCity ? 1 : 0, tile->city);
        EXPECT_EQ(inCity ? g().gameInfo->cityPic : nullptr, tile->cityPic);
    }
}

TEST_F(CityPlacement, DoubledIconsAreSharedAndMatchTheResource) {
    setUp({"", {"ABCD"}, {{"A", 1, Coal}, {"B", 1, Iron}, {"C", 1, Gold}, {"D", 1, Trees}}, {}, ""});
    const char* names[] = {"incbin::coalDbld.png", "incbin::ironDbld.png", "incbin::goldDbld.png",
                           "incbin::treeDbld.png"};
    // names[i] follows list order A to D, which holds coal, iron, gold and trees in that order.
    int i = 0;
    for (const auto& t : g().territoryList.Walk()) {
        const auto picture = doubledResourcePicture(*t);
        ASSERT_NE(nullptr, picture);
        // Pointers are compared, so the test demands the very same image, not an equal copy.
        EXPECT_EQ(plat::LoadImage(names[i++], -1), picture) << "one decoded icon per resource";
    }
}

}  // namespace

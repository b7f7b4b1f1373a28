/*
 * Tests that startUpState, run on the headless platform, sets the fixed half sizes, allocates
 * every global object, leaves the tile grid and the player and territory slots empty, and
 * allocates the seven sound channels at consecutive indices. The other tests cover the two lists
 * of embedded names: their sizes and their exact overlap, that each name baked into the program is
 * found with data, and that registering keeps the first table's bytes for a name and skips names
 * the table lacks.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/startup_state.h"
#include "model/embedded_registry.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace {

TEST(StartUpStateTest, CreatesEveryGlobal) {
    plat::headless::InitHeadless();
    startUpState();
    GameState& g = game();
    EXPECT_EQ(g.halfXSize, 400);
    EXPECT_EQ(g.halfYSize, 300);
    EXPECT_NE(g.gameInfo, nullptr);
    EXPECT_NE(g.gameText, nullptr);
    EXPECT_NE(g.menu, nullptr);
    EXPECT_NE(g.trading, nullptr);
    EXPECT_NE(g.shipment, nullptr);
    EXPECT_NE(g.moves, nullptr);
    EXPECT_NE(g.fight, nullptr);
    EXPECT_NE(g.sounds, nullptr);
    EXPECT_NE(g.victory, nullptr);
    EXPECT_EQ(g.stupidReasonList.Count(), kStupidReasonCount);
    for (const auto& column : g.tileGrid)
        for (const auto& cell : column) EXPECT_EQ(cell, nullptr);
    // Player and territory slots start empty; later setup fills them.
    for (const auto& cell : g.players) EXPECT_EQ(cell, nullptr);
    for (const auto& cell : g.territories) EXPECT_EQ(cell, nullptr);
}

TEST(StartUpStateTest, ChannelsAreAllocatedInTheirOrder) {
    plat::headless::InitHeadless();
    startUpState();
    GameState& g = game();
    const plat::ChannelPtr channels[] = {
        g.productionChannel, g.tradingChannel, g.shipmentChannel, g.developmentChannel,
        g.conquestChannel,   g.menuChannel,    g.fanfareChannel,
    };
    // Starts at 1 so each channel is compared with the one before it: if the first channel has
    // index k, the seven must run k through k+6 in the order listed.
    for (std::size_t i = 1; i < std::size(channels); ++i) {
        ASSERT_NE(channels[i], nullptr);
        EXPECT_EQ(plat::headless::ChannelIndex(channels[i]),
                  plat::headless::ChannelIndex(channels[i - 1]) + 1);
    }
}

TEST(EmbeddedCatalogueTest, TwoBatchesCoverEveryFileOnce) {
    const auto& types = typesModuleEmbeddedNames();
    const auto& main = mainModuleEmbeddedNames();
    EXPECT_EQ(types.size(), 53u);
    EXPECT_EQ(main.size(), 65u);
    std::set<std::string> all(types.begin(), types.end());
    all.insert(main.begin(), main.end());
    EXPECT_EQ(all.size(), 110u);
    // Collects the names that appear in both lists; exactly the six player images may be shared.
    std::set<std::string> both;
    for (const auto& name : main)
        if (std::find(types.begin(), types.end(), name) != types.end()) both.insert(name);
    EXPECT_EQ(both, (std::set<std::string>{"greenPlayer.png", "bluePlayer.png",
                                            "yellowPlayer.png", "brownPlayer.png",
                                            "redPlayer.png", "orangePlayer.png"}));
}

TEST(EmbeddedCatalogueTest, EveryBakedCatalogueFileOpens) {
    freshGame();
    std::set<std::string> baked;
    // The baked table ends at the entry whose name is null.
    for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f)
        baked.insert(f->name);
    std::vector<std::string> names = typesModuleEmbeddedNames();
    names.insert(names.end(), mainModuleEmbeddedNames().begin(), mainModuleEmbeddedNames().end());
    for (const auto& name : names) {
        if (!baked.count(name)) continue;  // not baked yet
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        EXPECT_TRUE(plat::FindEmbedded(name, data, size)) << name;
        EXPECT_GT(size, 0u) << name;
    }
}

TEST(EmbeddedCatalogueTest, FirstRegistrationWinsAndMissingNamesAreSkipped) {
    plat::headless::InitHeadless();
    // Static, because the registry hands back these arrays' own addresses, which must stay valid
    // after registration.
    static const unsigned char first[] = {1, 2, 3};
    static const unsigned char second[] = {9, 9};
    const velmaran::EmbeddedFile firstTable[] = {
        {"probe-first-wins.bin", first, sizeof first}, {nullptr, nullptr, 0}};
    const velmaran::EmbeddedFile secondTable[] = {
        {"probe-first-wins.bin", second, sizeof second}, {nullptr, nullptr, 0}};

    // Returns 1: only the name present in firstTable is registered, and the unbaked name is
    // skipped.
    EXPECT_EQ(registerEmbeddedFiles({"probe-first-wins.bin", "probe-not-baked.bin"}, firstTable), 1);
    // Returns 0, since the name already has data and the first registration wins.
    EXPECT_EQ(registerEmbeddedFiles({"probe-first-wins.bin"}, secondTable), 0);

    const unsigned char* data = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(plat::FindEmbedded("probe-first-wins.bin", data, size));
    // Compares addresses, so the lookup must return firstTable's array itself.
    EXPECT_EQ(data, first);
    EXPECT_EQ(size, sizeof first);
    EXPECT_FALSE(plat::FindEmbedded("probe-not-baked.bin", data, size));
    // Names are exact, case included.
    EXPECT_FALSE(plat::FindEmbedded("PROBE-FIRST-WINS.BIN", data, size));
}

}  // namespace

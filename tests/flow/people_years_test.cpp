// Three people play several years on a shipped map: every year produces and
// breeds, and they trade goods and horses; the game's state holds after
// every phase.
#include <algorithm>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/map_loading.h"
#include "model/map_click.h"
#include "phases/horse_breeding.h"
#include "phases/trade_screen.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

class PeopleYears : public FlowScreen {};

TEST_F(PeopleYears, ThreePeopleProduceBreedAndTradeHorsesForFiveYears) {
    WorkingDir shipped(VELMARAN_BINARY_DIR);
    hl::SetDrawing(false);
    hl::SetLimits(6000000, 600000);
    ScriptedPlayer player;
    player.startAtMainMenu();
    player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 3 : d.options.front(); });
    player.decide(Screen::MapList, mapNamed("Isthmus"));
    // One trade a Trading phase: the first trader gives a horse when it has
    // one, the second an iron when it has one.
    bool tradedThisPhase = false;
    player.decide(Screen::TradingPhase, [&](const Decision&) {
        const int choice = tradedThisPhase ? kEndTrading : kMakeATrade;
        tradedThisPhase = !tradedThisPhase;
        return choice;
    });
    player.decide(Screen::TradeOffer, [](const Decision& d) {
        const TTrading& t = *game().trading;
        const bool first = d.player == t.player1Index;
        const int wanted = first ? kTradeHorses : kTradeIron;
        const int offered = first ? t.p1TradeHorses : t.p2TradeIron;
        const bool available = std::find(d.options.begin(), d.options.end(), wanted) != d.options.end();
        return available && offered == 0 ? wanted : kConfirmOffer;
    });

    const int lastYear = 6;
    std::vector<int> horsesByYear;
    player.watch([&](Screen screen) {
        if (screen != Screen::YearMessage) return;
        const int year = game().gameInfo->turn;
        if (static_cast<int>(horsesByYear.size()) >= year) return;
        int horses = 0;
        for (const auto& p : game().playerList.Walk()) horses += p->horses;
        horsesByYear.push_back(horses);
        if (year == lastYear) throw SeenEnough{};
    });
    player.install();
    EXPECT_THROW(startGame(player.checkedYear()), SeenEnough);

    ASSERT_EQ(static_cast<std::size_t>(lastYear), horsesByYear.size());
    EXPECT_GT(horsesByYear.back(), horsesByYear.front()) << "horses were bred";
    EXPECT_GT(plays("incbin::productionBeep.ogg"), 0);
    EXPECT_GT(player.decisionsOn(Screen::RemoveTradedHorse), 0) << "a horse changed hands on the map";
    EXPECT_GT(player.decisionsOn(Screen::PlaceTradedHorse), 0);
    int goodsTrades = 0;
    for (const auto& made : player.decisions())
        goodsTrades += made.screen == Screen::TradeOffer && made.choice != kConfirmOffer;
    EXPECT_GT(goodsTrades, 1);
}

// On Isthmus one player's connected land lists more pastures than a map
// has territories; the new horse still finds the one territory left free.
TEST_F(PeopleYears, APastureListLongerThanTheMapStillFindsTheFreeTerritory) {
    WorkingDir shipped(VELMARAN_BINARY_DIR);
    hl::SetDrawing(false);
    ASSERT_TRUE(loadMap("Isthmus.map"));
    createTerritories();
    ASSERT_GT(g().territoryList.Count(), 0);
    auto owner = Tplayer::Create();
    owner->colour = "green";
    owner->determineColours();
    g().gameInfo->players = 1;
    for (const auto& t : g().territoryList.Walk()) {
        t->playerIndex = owner->index;
        t->colour = owner->colour;
        t->horse = 1;
        owner->wonTerritory();
    }
    const auto grazing = g().territoryList.First();
    grazing->grazing = 1;
    grazing->resources = 1;
    // Few horses on the board, so that breeding is allowed.
    owner->territories = 1000;
    const int listed = listPastures(owner->index, grazing->fileIdentifier);
    EXPECT_GT(listed, kMaxTerritories);

    const auto last = g().territoryList.Last();
    last->horse = 0;
    plat::SeedRandom(77);
    breedHorse(*grazing, *owner);
    EXPECT_EQ(1, last->horse);
    EXPECT_EQ(0, g().adjacentTileList.Count());
}

}  // namespace

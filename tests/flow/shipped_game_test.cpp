// Two people set up a game and play years in which every unit they own may be
// shipped: the scripted player plays the Development and Shipment turns
// through the game's own screens, and the state is checked after every
// phase.
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "phases/development_phase.h"
#include "phases/free_ports.h"
#include "phases/horse_shipment.h"
#include "phases/item_placement.h"
#include "phases/shipment_phase.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

class ShippedGame : public FlowScreen {};

// Each person's first territory gets a horse and a weapon when it has none,
// and a person without boats one on the first free port, so that every year
// has something to ship.
int armFirstTerritories() {
    for (const auto& p : game().playerList.Walk()) {
        bool first = true;
        for (const auto& t : game().territoryList.Walk()) {
            if (t->playerIndex != p->index) continue;
            if (first && t->horse == 0) {
                placeTerritoryItem(t->index, kHorseItem);
                p->horses += 1;
            }
            if (first && t->weapon == 0) {
                placeTerritoryItem(t->index, kWeaponItem);
                p->weapons += 1;
            }
            first = false;
            const TPoint port = findFreePort(t->fileIdentifier);
            if (p->boats == 0 && isFreePort(port)) {
                dockBoat(port, *t);
                p->boats += 1;
            }
        }
    }
    return 0;
}

// A seed under which the Shipment phase is not called off.
int seedForShipment() {
    for (int seed = 1;; ++seed) {
        plat::SeedRandom(seed);
        if (plat::RandomInt(0, 6) != 4) return seed;
    }
}

// Three Shipment phases: horses first (the first to stop moves on), then the
// stockpiles, then boats.
TEST_F(ShippedGame, PeopleShipEveryYearOnShoalsAndRiftsea) {
    for (const std::string map : {"Shoals", "Riftsea"}) {
        SCOPED_TRACE(map);
        freshGame();
        ASSERT_TRUE(openGameDisplay(0));
        hl::SetLimits(3600000, 200000);
        WorkingDir inBuild(VELMARAN_BINARY_DIR);
        hl::SetDrawing(false);
        int shipments = 0;
        ScriptedPlayer player;
        player.startAtMainMenu();
        player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 2 : d.options.front(); });
        player.decide(Screen::MapList, mapNamed(map));
        player.decide(Screen::ShipmentTurn, [&](const Decision& d) {
            return shipments == 2 ? preferred(d, kMoveStockPile) : d.options.front();
        });
        player.decide(Screen::ShipWhat, [&](const Decision& d) {
            return shipments == 3 ? preferred(d, kShipWhatBoat) : d.options.front();
        });
        bool movedOnce = false;
        player.decide(Screen::HorseStop, [&](const Decision& d) {
            if (movedOnce) return d.options.front();
            movedOnce = true;
            return static_cast<int>(kMoveOn);
        });
        player.watch([](Screen screen) {
            if (screen == Screen::YearMessage && game().gameInfo->turn == 4) throw SeenEnough{};
        });
        player.install();
        YearPhases year = emptyYear();
        year.development = [] {
            developmentPhase();
            return armFirstTerritories();
        };
        year.shipment = [&] {
            ++shipments;
            plat::SeedRandom(seedForShipment());
            return shipmentPhase();
        };
        EXPECT_THROW(startGame(player.checkedYear(year)), SeenEnough);

        int ended = 0, shipped = 0, stockpiles = 0, boats = 0, movedOn = 0;
        for (const auto& made : player.decisions()) {
            ended += made.screen == Screen::ShipmentTurn && made.choice == kEndShipment;
            shipped += made.screen == Screen::ShipmentTurn && made.choice == kMakeAShipment;
            stockpiles += made.screen == Screen::ShipmentTurn && made.choice == kMoveStockPile;
            boats += made.screen == Screen::ShipWhat && made.choice == kShipWhatBoat;
            movedOn += made.screen == Screen::HorseStop && made.choice == kMoveOn;
        }
        EXPECT_EQ(3, shipments);
        EXPECT_EQ(6, ended) << "two people a year";
        EXPECT_EQ(2, stockpiles);
        EXPECT_EQ(4, shipped) << "every other turn had a unit to ship";
        EXPECT_EQ(2, boats);
        EXPECT_EQ(1, movedOn);
        EXPECT_GT(player.decisionsOn(Screen::PlaceBoat), 0);
        EXPECT_GT(player.decisionsOn(Screen::LoadQuestion), 0);
    }
}

}  // namespace

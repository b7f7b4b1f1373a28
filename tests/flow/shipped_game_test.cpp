// Two people set up a game and play years in which every unit they own may be
// shipped: the scripted player plays the Shipment turns through the game's
// own screens, and the state is checked after every phase.
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "phases/horse_shipment.h"
#include "phases/item_placement.h"
#include "phases/shipment_phase.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

class ShippedGame : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        hl::SetLimits(3600000, 200000);
    }
};

// Each person's first territory gets a horse and a weapon when it has none,
// so that every year has something to ship.
int armFirstTerritories() {
    for (const auto& p : game().playerList.Walk()) {
        for (const auto& t : game().territoryList.Walk()) {
            if (t->playerIndex != p->index) continue;
            if (t->horse == 0) {
                placeTerritoryItem(t->index, kHorseItem);
                p->horses += 1;
            }
            if (t->weapon == 0) {
                placeTerritoryItem(t->index, kWeaponItem);
                p->weapons += 1;
            }
            break;
        }
    }
    return 0;
}

TEST_F(ShippedGame, PeopleShipEveryYearOnShoalsAndRiftsea) {
    for (const std::string map : {"Shoals", "Riftsea"}) {
        SCOPED_TRACE(map);
        freshGame();
        ASSERT_TRUE(openGameDisplay(0));
        hl::SetLimits(3600000, 200000);
        WorkingDir shipped(VELMARAN_BINARY_DIR);
        hl::SetDrawing(false);
        ScriptedPlayer player;
        player.startAtMainMenu();
        player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 2 : d.options.front(); });
        player.decide(Screen::MapList, [&](const Decision& d) {
            for (int position : d.options)
                if (game().mapSelectList.At(position)->name == map) return position;
            return d.options.front();
        });
        // The first horse to stop moves on.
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
        year.development = armFirstTerritories;
        year.shipment = shipmentPhase;
        EXPECT_THROW(startGame(player.checkedYear(year)), SeenEnough);

        int turns = 0, shipments = 0, movedOn = 0;
        for (const auto& made : player.decisions()) {
            turns += made.screen == Screen::ShipmentTurn && made.choice == kEndShipment;
            shipments += made.screen == Screen::ShipmentTurn && made.choice == kMakeAShipment;
            movedOn += made.screen == Screen::HorseStop && made.choice == kMoveOn;
        }
        // Three years of two turns each, less any year an event called off.
        EXPECT_GE(turns, 4);
        EXPECT_EQ(turns % 2, 0);
        EXPECT_EQ(shipments, turns) << "every turn had a unit to ship";
        EXPECT_GT(player.decisionsOn(Screen::ShipmentUnit), 0);
        EXPECT_GT(player.decisionsOn(Screen::UnitDestination), 0);
        EXPECT_GT(player.decisionsOn(Screen::LoadQuestion), 0);
        EXPECT_EQ(movedOn, 1);
    }
}

}  // namespace

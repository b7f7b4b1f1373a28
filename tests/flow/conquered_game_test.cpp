// Games played to a victory: the scripted player plays every phase through
// the game's own screens, the victory returns to the main menu, and the next
// game starts from a clean state.
#include <string>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "phases/attack_planning.h"
#include "phases/bring_forces.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

class ConqueredGame : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        hl::SetLimits(20000000, 2000000);
    }

};

// One person against the computer on Twinvale, each playing as the defaults
// have it, until one of them wins; then Start Game again.
TEST_F(ConqueredGame, AVictoryReturnsToTheMenuAndTheNextGameStartsClean) {
    WorkingDir shipped(VELMARAN_BINARY_DIR);
    hl::SetDrawing(false);
    ScriptedPlayer player;
    player.startAtMainMenu();
    player.decide(Screen::MapList, mapNamed("Twinvale"));
    int victoryYear = 0;
    player.watch([&](Screen screen) {
        if (screen == Screen::Victory && victoryYear == 0) victoryYear = game().gameInfo->turn;
        if (screen != Screen::YearMessage || victoryYear == 0) return;
        // The second game's first year.
        GameState& g = game();
        EXPECT_EQ(1, g.gameInfo->turn);
        EXPECT_EQ(0, g.gameInfo->quit);
        EXPECT_EQ(2, g.playerList.Count());
        for (const auto& p : g.playerList.Walk()) {
            EXPECT_EQ(1, p->alive);
            EXPECT_EQ(0, p->cities);
        }
        EXPECT_EQ(0, g.pickerList.Count());
        EXPECT_EQ(0, g.adjacentTileList.Count());
        EXPECT_EQ(-1, g.fight->attackingPlayer);
        EXPECT_EQ(0, g.victory->cities);
        throw SeenEnough{};
    });
    player.install();
    EXPECT_THROW(startGame(player.checkedYear()), SeenEnough);
    EXPECT_GT(victoryYear, 1);
    EXPECT_GT(player.decisionsOn(Screen::PlanAttack), 0);
    EXPECT_EQ(2, player.decisionsOn(Screen::MainMenu)) << "the victory led back to the menu";
    EXPECT_EQ(1, plays("incbin::vlxFanFare.ogg"));
}

// Three people on Velmaran try to bring a unit to every target they plan
// (once a target: a unit that cannot get there is not tried again), and the
// allies bordering a target choose in turn: Attacker, Neutral, Defender.
TEST_F(ConqueredGame, PeopleBringForcesAndAlliesChooseSides) {
    WorkingDir shipped(VELMARAN_BINARY_DIR);
    hl::SetDrawing(false);
    ScriptedPlayer player;
    player.startAtMainMenu();
    player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 3 : d.options.front(); });
    player.decide(Screen::MapList, mapNamed("Velmaran"));
    int triedFor = -1;
    player.decide(Screen::PlanAttack, [&](const Decision& d) {
        for (int option : d.options)
            if (option == kBringForcesButton && d.subject != triedFor) {
                triedFor = d.subject;
                return option;
            }
        return d.options.front();
    });
    int allyChoices = 0;
    player.decide(Screen::AllySide, [&](const Decision& d) { return d.options[static_cast<std::size_t>(allyChoices++ % 3)]; });
    player.watch([](Screen screen) {
        if (screen == Screen::YearMessage && game().gameInfo->turn == 6) throw SeenEnough{};
    });
    player.install();
    EXPECT_THROW(startGame(player.checkedYear()), SeenEnough);
    EXPECT_GT(player.decisionsOn(Screen::Forces), 0);
    EXPECT_GT(player.decisionsOn(Screen::AllySide), 0);
}

}  // namespace

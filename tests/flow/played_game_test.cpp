#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/year_loop.h"
#include "screens/turn_order.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"
#include "support/working_dir.h"

namespace {

class PlayedGame : public FlowScreen {};

// One year's opening message as the frame showed it.
struct YearSeen {
    int year;
    std::vector<int> order;
    int players, territories, tiles;
    std::uintptr_t stackDepth;
};

TEST_F(PlayedGame, LoadPlayEscapeAndLoadAgainThroughTheMenu) {
    TempFolder folder;
    for (const auto& file : std::filesystem::directory_iterator(VELMARAN_TEST_DATA "/saves_flow/people3"))
        std::filesystem::copy_file(file.path(), folder.path() / file.path().filename());
    WorkingDir inFolder(folder.path());

    std::vector<YearSeen> years;
    hl::OnFlip([&](int) {
        GameState& g = game();
        if (g.gameText->infoBoxTxt.rfind("Year ", 0) != 0) return;
        YearSeen seen{g.gameInfo->turn, {}, g.playerList.Count(), g.territoryList.Count(), g.tileList.Count(),
                      reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))};
        forEachTurn([&](const std::shared_ptr<Tplayer>& p) { seen.order.push_back(p->index); });
        years.push_back(seen);
    });
    hl::Click(400, 300, hl::When::AtTime(200));              // Load Game
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(2900));    // while year 6 opens
    hl::Click(400, 300, hl::When::AtTime(6000));             // Load Game again
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(7000));    // while year 4 opens
    hl::Click(400, 400, hl::When::AtTime(10000));            // Quit

    EXPECT_THROW(startGame(emptyYear()), plat::ProgramEnded);

    ASSERT_EQ(years.size(), 4u);
    EXPECT_EQ(years[0].year, 4);
    EXPECT_EQ(years[1].year, 5);
    EXPECT_EQ(years[2].year, 6);
    EXPECT_EQ(years[3].year, 4);
    // Saved in the first phase of year 4: that year keeps the saved order.
    EXPECT_EQ(years[0].order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(years[1].order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(years[2].order, (std::vector<int>{1, 2, 0}));
    // The second load starts from the file alone, nothing of the first game.
    EXPECT_EQ(years[3].order, years[0].order);
    for (const YearSeen& y : years) {
        EXPECT_EQ(y.players, 3);
        EXPECT_EQ(y.territories, 3);
        EXPECT_EQ(y.tiles, 40 * 30);
    }
    // The second game runs at the depth of the first: leaving a game unwinds
    // its calls instead of starting the menu inside them.
    EXPECT_EQ(years[3].stackDepth, years[0].stackDepth);
    // Two menu visits after the first, each with its music from the start.
    EXPECT_EQ(plays("incbin::vlxMainMenu.ogg"), 3);
    EXPECT_EQ(game().playerList.Count(), 0);
}

}  // namespace

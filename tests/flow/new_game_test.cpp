#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

// A person who goes from the main menu through every set-up screen to the
// first year. It turns down the first map and the first deal, picks the
// colours from the left and always claims the highest free territory.
struct SetUpScript {
    // Game Setup's choices; the entry values where not given.
    int players = 1;
    int difficulty = 1;
    // The maps clicked in the list, by position: the first is refused.
    int firstMap = 0;
    int secondMap = 1;
    // Where to keep the frame of the year message, if anywhere.
    std::string yearFrame;

    bool sawYearOne = false;
    bool mapRefused = false;
    bool dealRefused = false;
    std::string acceptedMap;
    std::string refusedMap;
    int claimsByPeople = 0;

    static int unowned() {
        int count = 0;
        for (const auto& t : game().territoryList.Walk()) count += t->playerIndex == -1;
        return count;
    }

    void prepare(ScriptedPlayer& player) {
        player.startAtMainMenu();
        player.decide(Screen::GameSetup, [this](const Decision& d) {
            if (d.what == "players") return players;
            if (d.what == "difficulty") return difficulty;
            return d.options.front();
        });
        player.decide(Screen::MapList, [this](const Decision&) {
            const int position = mapRefused ? secondMap : firstMap;
            (mapRefused ? acceptedMap : refusedMap) = game().mapSelectList.At(position)->name;
            return position;
        });
        player.decide(Screen::UseThisMap, [this](const Decision&) {
            const bool yes = mapRefused;
            mapRefused = true;
            return yes ? 1 : 0;
        });
        player.decide(Screen::ResourceDeal, [this](const Decision&) {
            const bool yes = dealRefused;
            dealRefused = true;
            return yes ? 1 : 0;
        });
        player.decide(Screen::ClaimPrompt, [](const Decision& d) { return d.options.back(); });
        player.decide(Screen::ClaimQuestion, [this](const Decision&) {
            ++claimsByPeople;
            return 1;
        });
        player.watch([this](Screen screen) {
            // Only the year's frame is looked at, when it is kept: drawing
            // starts as the claiming nears its end, and every frame is
            // drawn whole.
            if (!yearFrame.empty() && game().territoryList.Count() > 0 && unowned() <= 8) hl::SetDrawing(true);
            if (screen != Screen::YearMessage || game().gameInfo->turn != 1) return;
            sawYearOne = true;
            if (!yearFrame.empty()) {
                EXPECT_TRUE(hl::SaveFrame(yearFrame));
            }
            throw SeenEnough{};
        });
    }
};

class NewGame : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        // The year message of a game against the computer comes after dozens
        // of one-second blinks.
        hl::SetLimits(600000, 60000);
    }

    static std::string framePath(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(VELMARAN_BINARY_DIR) / "frames";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    void play(SetUpScript& script) {
        WorkingDir shipped(VELMARAN_BINARY_DIR);
        hl::SetDrawing(false);
        {
            ScriptedPlayer player;
            script.prepare(player);
            player.install();
            EXPECT_THROW(startGame(player.checkedYear()), SeenEnough);
        }
        EXPECT_TRUE(script.sawYearOne);
        EXPECT_TRUE(script.mapRefused);
        EXPECT_TRUE(script.dealRefused);
    }

    // What a set-up game owes the year loop, whatever the choices.
    void expectReadyForYearOne() {
        const TgameInfo& info = *g().gameInfo;
        ASSERT_GT(info.territories, 0);
        EXPECT_EQ(g().territoryList.Count(), info.territories);
        EXPECT_EQ(info.turn, 1);
        EXPECT_EQ(info.phase, 1);
        int dealt = 0;
        for (const auto& t : g().territoryList.Walk()) {
            EXPECT_GE(t->playerIndex, 0) << "territory " << t->index << " has no owner";
            EXPECT_LT(t->playerIndex, info.players);
            dealt += t->gold + t->trees + t->coal + t->iron + t->grazing;
        }
        EXPECT_EQ(dealt, info.resources);

        int owned = 0;
        std::set<int> territoryRanks;
        std::set<int> cityRanks;
        for (const auto& p : g().playerList.Walk()) {
            int territories = 0;
            int pastures = 0;
            for (const auto& t : g().territoryList.Walk()) {
                if (t->playerIndex != p->index) continue;
                ++territories;
                pastures += t->grazing;
                EXPECT_EQ(t->colour, p->colour);
                // Every tile of the territory wears the owner's colour; the
                // blink of the claim left no highlight behind.
                const auto land = plat::LoadImage("incbin::" + p->colour + "Land.png", -1);
                for (const auto& tile : g().tileList.Walk()) {
                    if (tile->fileIdentifier == t->fileIdentifier && tile->territoryIndex == t->index) {
                        EXPECT_EQ(tile->picture, land) << "a tile of territory " << t->index;
                    }
                }
            }
            EXPECT_EQ(p->territories, territories) << "player " << p->index;
            EXPECT_EQ(p->grazing, pastures) << "player " << p->index;
            owned += p->territories;
            territoryRanks.insert(p->territorySequence);
            cityRanks.insert(p->citySequence);
        }
        EXPECT_EQ(owned, info.territories);
        EXPECT_EQ(static_cast<int>(territoryRanks.size()), g().playerList.Count());
        EXPECT_EQ(static_cast<int>(cityRanks.size()), g().playerList.Count());
        EXPECT_EQ(g().pickerList.Count(), 0);
        EXPECT_EQ(g().adjacentTileList.Count(), 0);
        expectGameInvariants();
        // The menu music stops before the first year.
        EXPECT_FALSE(pauseTimes(hl::ChannelIndex(g().menuChannel)).empty());
    }
};

TEST_F(NewGame, OnePersonOnHardReachesYearOne) {
    SetUpScript script;
    script.difficulty = 3;
    script.yearFrame = framePath("new_game_year_one_hard.png");
    play(script);
    expectReadyForYearOne();

    const TgameInfo& info = *g().gameInfo;
    EXPECT_EQ(info.players, 2);
    EXPECT_EQ(info.compPlayers, 1);
    EXPECT_EQ(info.difficulty, 3);
    EXPECT_EQ(info.mapSelected, script.acceptedMap);
    EXPECT_NE(script.acceptedMap, script.refusedMap);
    ASSERT_EQ(g().playerList.Count(), 2);
    const auto computer = g().playerList.At(0);
    const auto person = g().playerList.At(1);
    EXPECT_EQ(computer->humanPlayer, 0);
    EXPECT_EQ(computer->colour, "orange");
    EXPECT_EQ(person->colour, "green");
    // On Hard the computer takes the last seven at once.
    EXPECT_GE(computer->territories, 7);
    EXPECT_EQ(script.claimsByPeople, person->territories);
}

TEST_F(NewGame, FourPeopleReachYearOne) {
    SetUpScript script;
    script.players = 4;
    script.firstMap = 2;
    script.secondMap = 5;
    script.yearFrame = framePath("new_game_year_one_four.png");
    play(script);
    expectReadyForYearOne();

    const TgameInfo& info = *g().gameInfo;
    EXPECT_EQ(info.players, 4);
    EXPECT_EQ(info.compPlayers, 0);
    EXPECT_EQ(info.mapSelected, script.acceptedMap);
    ASSERT_EQ(g().playerList.Count(), 4);
    for (const auto& p : g().playerList.Walk()) EXPECT_EQ(p->humanPlayer, 1);
    // People take one territory each in turn: the counts differ by one at most.
    int least = 99;
    int most = 0;
    for (const auto& p : g().playerList.Walk()) {
        least = std::min(least, p->territories);
        most = std::max(most, p->territories);
    }
    EXPECT_LE(most - least, 1);
    EXPECT_EQ(script.claimsByPeople, info.territories);
}

}  // namespace

namespace {

// Every shipped map sets up to year 1: one person on Easy takes each map in
// turn (after refusing the one after it).
TEST_F(NewGame, EveryShippedMapReachesYearOne) {
    const int shippedMaps = 6;
    for (int i = 0; i < shippedMaps; ++i) {
        SCOPED_TRACE("map " + std::to_string(i));
        freshGame();
        ASSERT_TRUE(openGameDisplay(0));
        hl::SetLimits(600000, 20000);
        SetUpScript script;
        script.firstMap = (i + 1) % shippedMaps;
        script.secondMap = i;
        play(script);
        expectReadyForYearOne();
    }
}

}  // namespace

namespace {

// Two people set up, play a whole year with phases that pass at once (the
// state checked after each), leave with Escape as the second year opens and
// quit from the menu that follows.
TEST_F(NewGame, AYearPassesAndTheMenuComesBack) {
    WorkingDir shipped(VELMARAN_BINARY_DIR);
    hl::SetDrawing(false);
    ScriptedPlayer player;
    player.startAtMainMenu();
    player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 2 : d.options.front(); });
    int menuVisits = 0;
    player.decide(Screen::MainMenu, [&](const Decision&) { return ++menuVisits == 1 ? kStartGameButton : kQuitButton; });
    std::vector<int> years;
    player.watch([&](Screen screen) {
        if (screen != Screen::YearMessage) return;
        if (years.empty() || years.back() != g().gameInfo->turn) years.push_back(g().gameInfo->turn);
        if (g().gameInfo->turn == 2 && hl::PendingInput() == 0) hl::TapKey(plat::KEY_ESCAPE);
    });
    player.install();
    EXPECT_THROW(startGame(player.checkedYear(emptyYear())), plat::ProgramEnded);
    EXPECT_EQ(years, (std::vector<int>{1, 2}));
    EXPECT_EQ(menuVisits, 2);
    EXPECT_EQ(player.decisionsOn(Screen::ColourChoice), 2);
    EXPECT_EQ(g().playerList.Count(), 0) << "the game was cleared";
}

}  // namespace

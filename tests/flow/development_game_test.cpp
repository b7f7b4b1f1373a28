// A whole seeded game for one person, from the main menu through the set-up
// and the Development phases of years 1 and 2, saved from the Development
// menu at the end of year 2 and compared byte for byte with a golden save.
//
// The golden save records what the game does; when a change to the game is
// meant to change it (another draw order, another computer choice, another
// save format), regenerate it on purpose and review the difference:
//
//     VELMARAN_UPDATE_GOLDEN=1 ./build/tests/flow_tests --gtest_filter='DevelopmentGame.*'
//     git diff tests/data/saves/development_two_years
//
// Phases not built yet stand in as follows: Trading, Shipment and Conquest
// pass at once; Production hands every player the same goods, so that year 2
// has something to build.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow/front_end.h"
#include "phases/development_menu.h"
#include "phases/development_phase.h"
#include "support/empty_year.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const kSaveFiles[] = {"gameInfo.sav", "players.sav", "territories.sav", "tiles.sav"};
const fs::path kGolden = VELMARAN_TEST_DATA "/saves/development_two_years";
constexpr int kSeed = 1848;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "" when the two are the same, else the first line that differs in each.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    std::size_t start = 0;
    int line = 1;
    for (std::size_t i = 0; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i)
        if (expected[i] == '\n') {
            start = i + 1;
            ++line;
        }
    auto lineAt = [start](const std::string& text) { return text.substr(start, text.find('\n', start) - start); };
    return "line " + std::to_string(line) + ": golden \"" + lineAt(expected) + "\", saved \"" + lineAt(actual) + "\"";
}

// The shipped map list and maps, where the game looks for them.
void copyShippedMaps(const fs::path& folder) {
    for (const auto& file : fs::directory_iterator(VELMARAN_BINARY_DIR)) {
        const std::string ext = file.path().extension().string();
        if (ext == ".map") fs::copy_file(file.path(), folder / file.path().filename());
    }
}

struct Played {
    int savesFromMenu = 0;
    int yearsSeen = 0;
};

// Trading, Shipment and Conquest pass; Production stops the game in year 2
// and otherwise hands out the goods.
YearPhases twoDevelopmentYears() {
    YearPhases year = emptyYear();
    year.development = developmentPhase;
    year.production = [] {
        GameState& g = game();
        if (g.gameInfo->turn == 2) throw SeenEnough{};
        for (const auto& p : g.playerList.Walk()) {
            p->gold += 9;
            p->coal += 2;
            p->iron += 2;
            p->trees += 4;
        }
        return 0;
    };
    return year;
}

class DevelopmentGame : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        hl::SetLimits(3600000, 200000);
        hl::SetDrawing(false);
    }
};

TEST_F(DevelopmentGame, SeededGameSavesAsTheGolden) {
    TempFolder folder;
    copyShippedMaps(folder.path());
    WorkingDir inFolder(folder.path());
    plat::SeedRandom(kSeed);

    Played played;

    {
        ScriptedPlayer player;
        player.startAtMainMenu();
        player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "difficulty" ? 2 : d.options.front(); });
        // A city first, then whatever comes first; once only End is left,
        // save the game, then end the turn.
        player.decide(Screen::DevelopmentMenu, [&played](const Decision& d) {
            for (int option : d.options)
                if (option == kCityButton) return option;
            if (d.options.front() != kEndDevelopmentButton) return d.options.front();
            if (game().gameInfo->turn == 2 && played.savesFromMenu == 0) {
                ++played.savesFromMenu;
                return kSaveChoice;
            }
            return static_cast<int>(kEndDevelopmentButton);
        });
        // Iron and coal for the weapon, gold for the rest.
        player.decide(Screen::GoldQuestion,
                      [](const Decision& d) { return d.subject == static_cast<int>(DevelopmentItem::Weapon) ? 0 : 1; });
        player.watch([&played](Screen screen) { played.yearsSeen += screen == Screen::YearMessage; });
        player.install();
        EXPECT_THROW(startGame(player.checkedYear(twoDevelopmentYears())), SeenEnough);

        EXPECT_EQ(1, played.savesFromMenu);
        EXPECT_EQ(1, player.decisionsOn(Screen::LocateStockpile));
        EXPECT_GT(player.decisionsOn(Screen::LocateCity), 0);
        EXPECT_GT(player.decisionsOn(Screen::LocateWeapon), 0);
    }

    const auto computer = playerByIndex(0);
    ASSERT_NE(nullptr, computer);
    EXPECT_GT(computer->cities, 0) << "the computer built in year 2";

    if (std::getenv("VELMARAN_UPDATE_GOLDEN")) {
        fs::create_directories(kGolden);
        for (const char* name : kSaveFiles) fs::copy_file(name, kGolden / name, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden save written to " << kGolden << "; review the difference before committing it";
    }
    for (const char* name : kSaveFiles) {
        ASSERT_TRUE(fs::exists(name)) << name << " was not saved";
        ASSERT_TRUE(fs::exists(kGolden / name)) << "no golden " << name << "; generate it as the top of this file says";
        EXPECT_EQ("", firstDifference(readBytes(kGolden / name), readBytes(name)))
            << name << " differs from the golden save; if the change is meant, regenerate it as the top of "
            << "this file says";
    }
}

// Every shipped map, one person against the computer at each difficulty and
// three people: every player places one stockpile in year 1 and builds in
// year 2, and the game stays whole after each phase.
TEST_F(DevelopmentGame, EveryShippedMapAndSetUpBuildsForTwoYears) {
    TempFolder folder;
    copyShippedMaps(folder.path());
    WorkingDir inFolder(folder.path());
    struct SetUp {
        int players, difficulty;
    };
    const SetUp setUps[] = {{1, 1}, {1, 2}, {1, 3}, {3, 1}};
    int maps = 0;
    for (int map = 0; map < 6; ++map) {
        for (const SetUp& setUp : setUps) {
            SCOPED_TRACE("map " + std::to_string(map) + ", " + std::to_string(setUp.players) + " players, difficulty " +
                         std::to_string(setUp.difficulty));
            freshGame();
            ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
            hl::SetDrawing(false);
            hl::SetLimits(3600000, 200000);
            ScriptedPlayer player;
            player.startAtMainMenu();
            player.decide(Screen::GameSetup, [&](const Decision& d) {
                if (d.what == "players") return setUp.players;
                if (d.what == "difficulty") return setUp.difficulty;
                return d.options.front();
            });
            player.decide(Screen::MapList, [&](const Decision&) { return map; });
            player.install();
            EXPECT_THROW(startGame(player.checkedYear(twoDevelopmentYears())), SeenEnough);

            maps += game().gameInfo->mapSelected == game().mapSelectList.At(map)->name;
            for (const auto& p : game().playerList.Walk()) {
                SCOPED_TRACE("player " + std::to_string(p->index));
                int stockpiles = 0;
                for (const auto& t : game().territoryList.Walk()) stockpiles += t->playerIndex == p->index && t->stockPile;
                EXPECT_EQ(1, stockpiles);
                EXPECT_GT(p->cities + p->weapons + p->boats, 0) << "built nothing in year 2";
                if (p->humanPlayer == 0) {
                    EXPECT_EQ(3, p->cities) << "two cities for gold, a third for one of each";
                }
            }
        }
    }
    EXPECT_EQ(24, maps);
}

}  // namespace

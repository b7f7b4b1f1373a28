#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "screens/yes_no_question.h"
#include "support/flow_screen_fixture.h"
#include "support/working_dir.h"

namespace {

// A person who goes from the main menu through every set-up screen to the
// first year, driven frame by frame from what the game shows. It turns down
// the first map and the first deal, picks the colours from the left and
// always claims the highest free territory.
struct SetUpScript {
    // Game Setup clicks before "Exit To Map Selection".
    std::vector<std::pair<int, int>> setupClicks;
    // The maps clicked in the list, by position: the first is refused.
    int firstMap = 0;
    int secondMap = 1;

    enum Stage { Menu, Setup, Maps, Deal, Colours, Claiming, Done };
    Stage stage = Menu;
    std::size_t setupDone = 0;
    bool mapClicked = false;
    bool mapRefused = false;
    bool dealRefused = false;
    int lastColourPlayer = 0;
    std::string acceptedMap;
    std::string refusedMap;
    int claimsByPeople = 0;
    // Where to keep the frame of the year message, if anywhere.
    std::string yearFrame;

    static void click(int x, int y) { hl::Click(x, y); }
    static void answer(const std::string& question, int length, int offsetFromCentre, bool yes) {
        const int p = yesBoxLeft({.question = question, .length = length, .textOffset = game().halfXSize - offsetFromCentre});
        click(yes ? p + 10 : p + 70, game().gameText->y + 10);
    }

    static int highestUnowned() {
        int best = -1;
        for (const auto& t : game().territoryList.Walk())
            if (t->playerIndex == -1) best = std::max(best, t->index);
        return best;
    }

    void onFlip(int productionBeeps) {
        GameState& g = game();
        const std::string& line = g.gameText->txt1;
        if (stage != Done && g.gameText->infoBoxTxt == "Year 1") {
            stage = Done;
            if (!yearFrame.empty()) {
                EXPECT_TRUE(hl::SaveFrame(yearFrame));
            }
            throw SeenEnough{};
        }
        if (hl::PendingInput() > 0) return;
        switch (stage) {
            case Menu:
                // The menu answers on its next tick; Start Game beeps.
                if (productionBeeps > 0) {
                    stage = Setup;
                } else {
                    click(400, 240);
                }
                break;
            case Setup:
                if (setupDone < setupClicks.size()) {
                    click(setupClicks[setupDone].first, setupClicks[setupDone].second);
                    ++setupDone;
                } else {
                    click(300, 560);  // Exit To Map Selection
                    stage = Maps;
                }
                break;
            case Maps:
                if (line == "Use this map?") {
                    answer(line, 13, 230, mapRefused);
                    if (mapRefused) stage = Deal;
                    mapRefused = true;
                    mapClicked = false;
                } else if (!mapClicked && g.mapSelectList.Count() > 0) {
                    const auto entry = g.mapSelectList.At(mapRefused ? secondMap : firstMap);
                    (mapRefused ? acceptedMap : refusedMap) = entry->name;
                    click(entry->x + 10, entry->y + 10);
                    mapClicked = true;
                }
                break;
            case Deal:
                if (line == "Resources Distributed Okay?") {
                    answer(line, 27, 330, dealRefused);
                    if (dealRefused) stage = Colours;
                    dealRefused = true;
                }
                break;
            case Colours:
            case Claiming:
                if (line.size() > 7 && line.rfind("Player ", 0) == 0 && line.find("Pick Your Colour:") != std::string::npos) {
                    const int player = std::stoi(line.substr(7));
                    if (player != lastColourPlayer) {
                        // Squares are taken from the left, so the next free one
                        // is the player's own number.
                        click(game().halfXSize - 200 + 50 * (lastColourPlayer) + 15, g.gameText->y + 65);
                        lastColourPlayer = player;
                    }
                } else if (line.rfind("player ", 0) == 0) {
                    stage = Claiming;
                    const int t = highestUnowned();
                    for (int y = 0; y < kGridRows; ++y)
                        for (int x = 0; x < kGridColumns; ++x) {
                            const auto& tile = g.tileGrid[x][y];
                            if (tile && tile->fileIdentifier != "0" && tile->territoryIndex == t) {
                                click(tile->x + 8, tile->y + 8);
                                return;
                            }
                        }
                    ADD_FAILURE() << "no tile to click for territory " << t;
                } else if (line == "Select this Territory?") {
                    ++claimsByPeople;
                    answer(line, 19, 270, true);
                }
                break;
            case Done:
                break;
        }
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
        hl::OnFlip([&](int) { script.onFlip(plays("incbin::productionBeep.ogg")); });
        EXPECT_THROW(startGame(), SeenEnough);
        hl::OnFlip(nullptr);
        EXPECT_EQ(script.stage, SetUpScript::Done);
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
        // The menu music stops before the first year.
        EXPECT_FALSE(pauseTimes(hl::ChannelIndex(g().menuChannel)).empty());
    }
};

TEST_F(NewGame, OnePersonOnHardReachesYearOne) {
    SetUpScript script;
    script.setupClicks = {{620, 340}};  // Hard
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
    script.setupClicks = {{555, 190}};  // four players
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

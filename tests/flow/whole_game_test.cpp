// Whole games from fixed seeds: the scripted people start at the main menu,
// set the game up, play every phase through the game's own screens until a
// victory leads back to the menu, and quit there. The state is checked
// against the map after every phase (expectGameInvariants). Each game prints
// its length in years and in wall-clock time.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "flow/front_end.h"
#include "flow/startup.h"
#include "model/saved_game.h"
#include "phases/ally_choice.h"
#include "phases/attack_planning.h"
#include "phases/bring_forces.h"
#include "phases/conquest_phase.h"
#include "phases/development_menu.h"
#include "phases/shipment_phase.h"
#include "phases/trade_screen.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const kSaveFiles[] = {"gameInfo.sav", "players.sav", "territories.sav", "tiles.sav"};

// A folder of the test's own with the maps and the readme the program finds
// beside it, so that its saves are its own; the test works in it.
class GameFolder {
public:
    GameFolder() : in_(withProgramFiles(folder_.path())) {}

private:
    static const fs::path& withProgramFiles(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(VELMARAN_BINARY_DIR)) {
            const fs::path& file = entry.path();
            if (entry.is_regular_file() && (file.extension() == ".map" || file.filename() == "readme.txt"))
                fs::create_symlink(file, folder / file.filename());
        }
        return folder;
    }
    TempFolder folder_;
    WorkingDir in_;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> savedFiles() {
    std::vector<std::string> files;
    for (const char* name : kSaveFiles) files.push_back(contentsOf(name));
    return files;
}

// The year phases with the generator seeded afresh at the start of each,
// from the year and the phase: a game loaded from a save then draws what the
// same game played straight on draws (the generator is no part of a save).
YearPhases reseededEachPhase() {
    auto seeded = [](std::function<int()> phase, int which) {
        return [phase = std::move(phase), which] {
            plat::SeedRandom(1000 + 10 * game().gameInfo->turn + which);
            return phase();
        };
    };
    const YearPhases own;
    return {seeded(own.development, 1), seeded(own.production, 2), seeded(own.trading, 3), seeded(own.shipment, 4),
            seeded(own.conquest, 5)};
}

// The winner the victory celebrates: the last one alive, or the one the
// cities made.
int victor() {
    int alive = 0, last = -1;
    for (const auto& p : game().playerList.Walk())
        if (p->alive == 1) {
            ++alive;
            last = p->index;
        }
    return alive == 1 ? last : game().victory->playerIndex;
}

// How a game went: the year of the victory and who won.
struct Outcome {
    int victoryYear = 0;
    int winner = -1;
    bool personWon = false;
    long long wallMs = 0;
    // As the first year found them.
    int players = 0;
    int difficulty = 0;
};

class WholeGame : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        newRun();
    }

    // A clean state for the next game of the same test.
    static void newRun() {
        freshGame();
        ASSERT_TRUE(openGameDisplay(0));
        hl::SetLimits(20000000, 2000000);
        hl::SetDrawing(false);
    }

    // Plays from the main menu (Start Game or Load Game first, Quit after
    // the victory) until the program ends. `watch` sees every screen too.
    static Outcome playToTheEnd(ScriptedPlayer& player, int seed, int firstMenuChoice = kStartGameButton,
                                const YearPhases& phases = {}, std::function<void(Screen)> watch = {}) {
        Outcome outcome;
        int menuVisits = 0;
        player.startAtMainMenu();
        player.decide(Screen::MainMenu,
                      [&](const Decision&) { return menuVisits++ == 0 ? firstMenuChoice : kQuitButton; });
        player.watch([&](Screen screen) {
            if (watch) watch(screen);
            if (screen == Screen::YearMessage && outcome.players == 0) {
                outcome.players = game().playerList.Count();
                outcome.difficulty = game().gameInfo->difficulty;
            }
            if (screen == Screen::Victory && outcome.victoryYear == 0) {
                outcome.victoryYear = game().gameInfo->turn;
                outcome.winner = victor();
                const auto winner = playerByIndex(outcome.winner);
                outcome.personWon = winner && winner->humanPlayer == 1;
            }
            // The scripted defaults must lead somewhere.
            if (game().gameInfo->turn > 60) throw hl::Stuck("no victory in 60 years");
        });
        player.install();
        plat::SeedRandom(seed);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THROW(startGame(player.checkedYear(phases)), plat::ProgramEnded);
        outcome.wallMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        EXPECT_GT(outcome.victoryYear, 0) << "no victory";
        EXPECT_EQ(2, menuVisits) << "the victory led back to the menu, where the player quit";
        return outcome;
    }

    // Plays from the main menu's Start Game until `watch` throws SeenEnough.
    static void playUntilSeenEnough(ScriptedPlayer& player, int seed, const YearPhases& phases,
                                    std::function<void(Screen)> watch) {
        int menuVisits = 0;
        player.startAtMainMenu();
        player.decide(Screen::MainMenu,
                      [&](const Decision&) { return menuVisits++ == 0 ? kStartGameButton : kQuitButton; });
        player.watch(std::move(watch));
        player.install();
        plat::SeedRandom(seed);
        EXPECT_THROW(startGame(player.checkedYear(phases)), SeenEnough);
    }

    static void report(const std::string& game, int seed, const Outcome& outcome) {
        std::printf("[  GAME    ] %s, seed %d: %d years, %lld ms, won by %s %d\n", game.c_str(), seed,
                    outcome.victoryYear, outcome.wallMs, outcome.personWon ? "person" : "the computer", outcome.winner);
        ::testing::Test::RecordProperty(game + " years", outcome.victoryYear);
    }
};

// ---------------------------------------------------------- one person

struct AgainstTheComputer {
    const char* level;
    int difficulty;
    const char* map;
    int seed;
    // As the seed has it: the person wins, or the computer.
    bool personWins;
};

void PrintTo(const AgainstTheComputer& setup, std::ostream* out) {
    *out << setup.level << " on " << setup.map << ", seed " << setup.seed;
}

class OnePersonGame : public WholeGame, public ::testing::WithParamInterface<AgainstTheComputer> {};

TEST_P(OnePersonGame, PlaysToAVictory) {
    const AgainstTheComputer& setup = GetParam();
    GameFolder folder;
    ScriptedPlayer player;
    player.decide(Screen::GameSetup, [&](const Decision& d) {
        if (d.what == "players") return 1;
        return d.what == "difficulty" ? setup.difficulty : d.options.front();
    });
    player.decide(Screen::MapList, mapNamed(setup.map));
    const Outcome outcome = playToTheEnd(player, setup.seed);
    report(std::string("one person, ") + setup.level + ", " + setup.map, setup.seed, outcome);
    EXPECT_EQ(2, outcome.players) << "one person and the computer";
    EXPECT_EQ(setup.difficulty, outcome.difficulty);
    EXPECT_EQ(setup.personWins, outcome.personWon);
    EXPECT_GT(player.decisionsOn(Screen::PlanAttack), 0);
    EXPECT_GT(player.decisionsOn(Screen::DevelopmentMenu), 0);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, OnePersonGame,
                         ::testing::Values(AgainstTheComputer{"Easy", 1, "Twinvale", 1, true},
                                           AgainstTheComputer{"Medium", 2, "Isthmus", 11, false},
                                           AgainstTheComputer{"Hard", 3, "Fourwind", 9, false}),
                         [](const auto& info) { return std::string(info.param.level); });

// ---------------------------------------------------------- four people

// Where the units and stockpiles of every player stand, and each player's
// stock: what a phase changed shows as a difference.
struct Board {
    std::set<int> horses, weapons, stockpiles;
    std::set<std::pair<int, int>> boats;
    std::map<int, std::vector<int>> goods;  // coal, iron, trees, gold
    std::map<int, int> horseCounts;

    static Board now() {
        Board b;
        for (const auto& t : game().territoryList.Walk()) {
            if (t->horse == 1) b.horses.insert(t->index);
            if (t->weapon == 1) b.weapons.insert(t->index);
            if (t->stockPile == 1) b.stockpiles.insert(t->index);
        }
        for (const auto& tile : game().tileList.Walk())
            if (tile->boat == 1) b.boats.insert({tile->indexX, tile->indexY});
        for (const auto& p : game().playerList.Walk()) {
            b.goods[p->index] = {p->coal, p->iron, p->trees, p->gold};
            b.horseCounts[p->index] = p->horses;
        }
        return b;
    }
};

// The phase, with `count` shown the board before and after it.
std::function<int()> counted(std::function<int()> phase, std::function<void(const Board&, const Board&)> count) {
    return [phase = std::move(phase), count = std::move(count)] {
        const Board before = Board::now();
        const int result = phase();
        count(before, Board::now());
        return result;
    };
}

// The four people trade once a year (a horse whenever the first trader has
// one), ship a horse, a weapon, a boat or their stockpile in turn, bring a
// unit of each kind in turn to every target once, and the allies take the
// three sides in turn. What came of it is counted from the state.
struct FourPeople {
    // Phases in which it happened.
    int trades = 0, horseTrades = 0;
    int horsesShipped = 0, weaponsShipped = 0, boatsShipped = 0, stockpilesMoved = 0;
    // Units that joined an attack; allies that took a side.
    int brought = 0, alliesForAttacker = 0, alliesForDefender = 0;

    void vary(ScriptedPlayer& player) {
        player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 4 : d.options.front(); });
        player.decide(Screen::MapList, mapNamed("Velmaran"));
        // A boat for whoever has none and can pay for one.
        player.decide(Screen::DevelopmentMenu, [](const Decision& d) {
            const auto person = playerByIndex(d.player);
            return person && person->boats == 0 ? preferred(d, kBoatButton) : d.options.front();
        });
        player.decide(Screen::TradingPhase, [this](const Decision&) {
            const int year = game().gameInfo->turn;
            if (year == tradeYear_) return kEndTrading;
            tradeYear_ = year;
            return kMakeATrade;
        });
        // A different pair of traders each year.
        player.decide(Screen::SelectTraders, [this](const Decision& d) {
            offerer_ = -1;
            const std::size_t people = d.options.size() - 1;
            return d.options[static_cast<std::size_t>(game().gameInfo->turn) % people];
        });
        // One good each, then confirm: the first trader a horse where it has
        // one, the second its first good.
        player.decide(Screen::TradeOffer, [this](const Decision& d) {
            if (d.player == offerer_) return kConfirmOffer;
            const bool first = offerer_ == -1;
            offerer_ = d.player;
            if (first && preferred(d, kTradeHorses) == kTradeHorses) return static_cast<int>(kTradeHorses);
            return d.options.size() > 2 ? d.options[2] : kConfirmOffer;
        });
        player.decide(Screen::ShipmentTurn, [this](const Decision& d) {
            for (int option : d.options)
                if (option == kMoveStockPile && turnsOffered_++ % 4 == 3) return option;
            return d.options.front();
        });
        player.decide(Screen::ShipWhat, [this](const Decision& d) {
            static constexpr int kinds[] = {kShipWhatHorse, kShipWhatWeapon, kShipWhatBoat};
            return preferred(d, kinds[unitsAsked_++ % 3]);
        });
        player.decide(Screen::PlanAttack, [this](const Decision& d) {
            for (int option : d.options)
                if (option == kBringForcesButton && d.subject != broughtFor_) {
                    broughtFor_ = d.subject;
                    return option;
                }
            return d.options.front();
        });
        player.decide(Screen::Forces, [this](const Decision& d) {
            static constexpr int kinds[] = {kForcesHorse, kForcesWeapon, kForcesBoat};
            return preferred(d, kinds[forcesAsked_++ % 3]);
        });
        player.decide(Screen::AllySide, [this](const Decision& d) {
            const int side = d.options[static_cast<std::size_t>(allyChoices_++ % 3)];
            alliesForAttacker += side == kAllyAttackerButton;
            alliesForDefender += side == kAllyDefenderButton;
            return side;
        });
    }

    // Watches for a unit joining an attack.
    void watch(Screen) {
        const bool joining = game().gameText->infoBoxTxt == kJoiningAttack;
        brought += joining && !joiningShown_;
        joiningShown_ = joining;
    }

    // The game's own year, with what the trading and shipment changed counted.
    YearPhases countedYear() {
        YearPhases year;
        year.trading = counted(year.trading, [this](const Board& before, const Board& after) {
            trades += before.goods != after.goods;
            horseTrades += before.horseCounts != after.horseCounts;
        });
        year.shipment = counted(year.shipment, [this](const Board& before, const Board& after) {
            horsesShipped += before.horses != after.horses;
            weaponsShipped += before.weapons != after.weapons;
            boatsShipped += before.boats != after.boats;
            stockpilesMoved += before.stockpiles != after.stockpiles;
        });
        return year;
    }

private:
    int tradeYear_ = 0, offerer_ = -1, turnsOffered_ = 0, unitsAsked_ = 0, broughtFor_ = -1, forcesAsked_ = 0,
        allyChoices_ = 0;
    bool joiningShown_ = false;
};

constexpr int kFourPeopleSeed = 20;

TEST_F(WholeGame, FourPeopleTradeShipAndTakeSidesUntilAVictory) {
    GameFolder folder;
    FourPeople people;
    ScriptedPlayer player;
    people.vary(player);
    const Outcome outcome = playToTheEnd(player, kFourPeopleSeed, kStartGameButton, people.countedYear(),
                                         [&](Screen screen) { people.watch(screen); });
    report("four people, Velmaran", kFourPeopleSeed, outcome);
    EXPECT_EQ(4, outcome.players);
    std::printf(
        "[  GAME    ] trades %d (horses %d), shipped horses %d, weapons %d, boats %d, stockpiles %d, "
        "brought %d, allies for the attacker %d, for the defender %d\n",
        people.trades, people.horseTrades, people.horsesShipped, people.weaponsShipped, people.boatsShipped,
        people.stockpilesMoved, people.brought, people.alliesForAttacker, people.alliesForDefender);
    EXPECT_GT(people.trades, 0);
    EXPECT_GT(people.horseTrades, 0);
    EXPECT_GT(people.horsesShipped, 0);
    EXPECT_GT(people.weaponsShipped, 0);
    EXPECT_GT(people.boatsShipped, 0);
    EXPECT_GT(people.stockpilesMoved, 0);
    EXPECT_GT(people.brought, 0);
    EXPECT_GT(people.alliesForAttacker, 0);
    EXPECT_GT(people.alliesForDefender, 0);
}

// ---------------------------------------------------------- saves

// The first person to reach the Conquest turn of `year` or later saves
// there, once, from the Save control; savedIn notes the year.
Decide saveOnceInConquest(int year, int& savedIn) {
    return [year, &savedIn](const Decision& d) {
        if (savedIn > 0 || game().gameInfo->turn < year) return d.options.front();
        savedIn = game().gameInfo->turn;
        return kSaveChoice;
    };
}

// The whole state as the four save files hold it, written aside.
std::string stateNow() {
    const char* const names[] = {"state-info.sav", "state-players.sav", "state-territories.sav", "state-tiles.sav"};
    EXPECT_EQ(1, saveGame(names[0], names[1], names[2], names[3]));
    std::string all;
    for (const char* name : names) all += contentsOf(name) + '\n';
    return all;
}

// The four people's game twice from one seed, saved in the same Conquest
// turn: the four files are the same byte for byte.
TEST_F(WholeGame, TheSameSeedGivesTheSameSaves) {
    GameFolder folder;
    std::vector<std::string> saves[2];
    for (auto& files : saves) {
        newRun();
        FourPeople people;
        ScriptedPlayer player;
        people.vary(player);
        int savedIn = 0;
        player.decide(Screen::ConquestTurn, saveOnceInConquest(3, savedIn));
        playUntilSeenEnough(player, kFourPeopleSeed, people.countedYear(), [&](Screen screen) {
            people.watch(screen);
            if (savedIn > 0 && game().gameText->infoBoxTxt == "Game Saved Okay") throw SeenEnough{};
        });
        EXPECT_EQ(3, savedIn);
        files = savedFiles();
        for (const auto& file : files) EXPECT_FALSE(file.empty());
        for (const char* name : kSaveFiles) fs::remove(name);
    }
    for (std::size_t k = 0; k < saves[0].size(); ++k) {
        EXPECT_TRUE(saves[0][k] == saves[1][k]) << kSaveFiles[k] << " differs";
    }
}

// Two people save in a Conquest turn and play straight on for two years;
// then the save is loaded from the main menu and played on to a victory. Two
// years after the save both games stand the same. A loaded game plays the
// saved phase from its beginning, so the save is made in the phase's first
// turn, before anybody has acted in it.
TEST_F(WholeGame, AGameSavedInConquestLoadsAndPlaysOnAsIfNeverLeft) {
    constexpr int kSeed = 4, kSavedInYear = 3, kComparedInYear = 5;
    GameFolder folder;
    std::string straightOn, loaded;
    {
        ScriptedPlayer player;
        player.decide(Screen::GameSetup, [](const Decision& d) { return d.what == "players" ? 2 : d.options.front(); });
        player.decide(Screen::MapList, mapNamed("Twinvale"));
        int savedIn = 0;
        player.decide(Screen::ConquestTurn, [&, save = saveOnceInConquest(kSavedInYear, savedIn)](const Decision& d) {
            const int choice = save(d);
            if (choice == kSaveChoice) {
                EXPECT_EQ(1, playerByIndex(d.player)->currentSequence) << "saved in the phase's first turn";
            }
            return choice;
        });
        playUntilSeenEnough(player, kSeed, reseededEachPhase(), [&](Screen screen) {
            if (screen != Screen::ConquestTurn || game().gameInfo->turn != kComparedInYear) return;
            straightOn = stateNow();
            throw SeenEnough{};
        });
        ASSERT_EQ(kSavedInYear, savedIn);
    }

    newRun();
    ScriptedPlayer player;
    int firstYear = 0;
    const Outcome outcome = playToTheEnd(player, kSeed, kLoadGameButton, reseededEachPhase(), [&](Screen screen) {
        if (screen != Screen::ConquestTurn) return;
        if (firstYear == 0) firstYear = game().gameInfo->turn;
        if (game().gameInfo->turn == kComparedInYear && loaded.empty()) loaded = stateNow();
    });
    report("two people, loaded in Conquest", kSeed, outcome);
    EXPECT_EQ(kSavedInYear, firstYear) << "the loaded game went on in the Conquest it was saved in";
    EXPECT_FALSE(loaded.empty());
    EXPECT_TRUE(straightOn == loaded) << "the loaded game went its own way";
}

// Every save the game can write loads again: seeded games, saved wherever a
// Save control is offered (every Development, Trading, Shipment and Conquest
// turn of every year until the victory, eliminations and captures included),
// and each save, loaded into a fresh game, is written again byte for byte.
TEST_F(WholeGame, EverySaveItCanWriteLoadsAndIsWrittenAgainByteForByte) {
    const char* const aside[] = {"aside-info.sav", "aside-players.sav", "aside-territories.sav", "aside-tiles.sav"};
    struct Game {
        const char* name;
        std::function<void(ScriptedPlayer&)> setUp;
        int seed;
    };
    FourPeople people;
    const auto onePerson = [](int difficulty, const char* map) {
        return [difficulty, map](ScriptedPlayer& player) {
            player.decide(Screen::GameSetup, [difficulty](const Decision& d) {
                if (d.what == "players") return 1;
                return d.what == "difficulty" ? difficulty : d.options.front();
            });
            player.decide(Screen::MapList, mapNamed(map));
        };
    };
    const Game games[] = {
        // Players are eliminated on the way.
        {"four people", [&](ScriptedPlayer& player) { people.vary(player); }, 12},
        {"one person on Easy", onePerson(1, "Twinvale"), 1},
        {"one person on Hard", onePerson(3, "Fourwind"), 9},
    };
    GameFolder folder;
    std::set<int> phases;
    int savesWithAPlayerOut = 0;
    for (const Game& played : games) {
        SCOPED_TRACE(played.name);
        newRun();
        std::vector<std::vector<std::string>> saves;
        ScriptedPlayer player;
        played.setUp(player);
        playToTheEnd(player, played.seed, kStartGameButton, {}, [&](Screen screen) {
            if (screen != Screen::DevelopmentMenu && screen != Screen::TradingPhase && screen != Screen::ShipmentTurn &&
                screen != Screen::ConquestTurn)
                return;
            ASSERT_EQ(1, saveGame(aside[0], aside[1], aside[2], aside[3]));
            std::vector<std::string> files;
            for (const char* name : aside) files.push_back(contentsOf(name));
            if (saves.empty() || saves.back() != files) saves.push_back(std::move(files));
            phases.insert(game().gameInfo->phase);
            for (const auto& p : game().playerList.Walk()) savesWithAPlayerOut += p->alive == 0;
        });
        std::printf("[  GAME    ] %s: %zu different saves\n", played.name, saves.size());
        for (std::size_t n = 0; n < saves.size(); ++n) {
            SCOPED_TRACE("save " + std::to_string(n));
            freshGame();
            for (std::size_t k = 0; k < 4; ++k) std::ofstream(kSaveFiles[k], std::ios::binary) << saves[n][k];
            testing::internal::CaptureStderr();
            EXPECT_EQ(1, loadGame(kSaveFiles[0], kSaveFiles[1], kSaveFiles[2], kSaveFiles[3]));
            EXPECT_EQ("", testing::internal::GetCapturedStderr());
            ASSERT_EQ(1, saveGame(aside[0], aside[1], aside[2], aside[3]));
            for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(contentsOf(aside[k]) == saves[n][k]) << kSaveFiles[k];
        }
    }
    EXPECT_EQ(phases, (std::set<int>{1, 3, 4, 5})) << "saved in every phase that offers a Save control";
    EXPECT_GT(savesWithAPlayerOut, 0) << "saved with a player eliminated";
}

}  // namespace


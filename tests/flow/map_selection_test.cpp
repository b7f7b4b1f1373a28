/*
 * Tests the map selection screen by scripting a player against it. A Player hooks every flipped
 * frame and uses the game text and one pixel to decide whether the frame shows the map list, the
 * loading frame, a notice or the Yes/No question. It records what it saw and makes its next
 * planned click when a frame of that kind shows with no input pending. The MapSelection fixture
 * copies the .map fixtures into a temporary working folder, and each test chooses which list file
 * becomes mapFiles.map before selectMap runs. The tests then check the return value, the chosen
 * map and its territories, the notices shown, the no-beeps played and where the list entries
 * stand.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/map_loading.h"
#include "flow/map_selection_screen.h"
#include "model/font_size.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/working_dir.h"

namespace hl = plat::headless;
namespace fs = std::filesystem;

namespace {

// Holds both the .map fixtures and the list files that useList installs.
const fs::path kData = fs::path(VELMARAN_TEST_DATA) / "map_selection";

// What a flipped frame of the screen shows.
enum class Shown { List, Loading, Notice, Question };

// Plays the player: each planned click is made on the first frame of its
// kind after the one before, and every frame is noted.
class Player {
public:
    // One planned click: the kind of frame it waits for and the point clicked.
    struct Step {
        Shown on;
        int x, y;
    };

    // The hook is registered on construction, so the Player must be made before selectMap runs to
    // see every frame of that run.
    explicit Player(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        hl::OnFlip([this](int) { onFrame(); });
    }

    std::vector<Shown> frames;
    std::vector<std::string> notices;
    // The entries of every list frame, as drawn.
    std::vector<std::vector<TMapSelect>> lists;
    std::vector<int> listSizes;
    // Where the pointer stood on the first frame of each question.
    std::vector<std::pair<int, int>> questionPointer;
    // True once every planned click has been made; a step whose frame kind never showed keeps this
    // false.
    bool done() const { return steps_.empty(); }
    // Called on every frame with what it shows, for example to save it or
    // to stop the screen.
    std::function<void(Shown)> watch;

private:
    // The checks run in order: Yes text marks the question, any info-box text marks a notice, and
    // a black pixel at (10, 10) marks loading. Anything else counts as the list. Because the
    // question is tested first, a question frame that also carries info-box text still counts as a
    // question.
    static Shown classify() {
        const TGameText& text = *game().gameText;
        if (text.txtYes == "Yes") return Shown::Question;
        if (!text.infoBoxTxt.empty()) return Shown::Notice;
        // The loading frame is black but for its one line of text.
        if (hl::Pixel(10, 10) == hl::Rgba{0, 0, 0, 255}) return Shown::Loading;
        return Shown::List;
    }

    void onFrame() {
        const Shown shown = classify();
        // newScreen is true on the first frame and whenever the kind of frame changes, so
        // questionPointer gets one entry per question shown, not one per frame.
        const bool newScreen = frames.empty() || frames.back() != shown;
        frames.push_back(shown);
        if (shown == Shown::Notice) notices.push_back(game().gameText->infoBoxTxt);
        if (shown == Shown::Question && newScreen) questionPointer.emplace_back(plat::MouseX(), plat::MouseY());
        if (shown == Shown::List) {
            std::vector<TMapSelect> entries;
            // The entries are copied by value as they stand on this frame, so later redraws of the
            // list do not change what was recorded.
            for (const auto& e : game().mapSelectList.Snapshot()) entries.push_back(*e);
            lists.push_back(std::move(entries));
        }
        // watch runs before the step's click, so a watch that throws ends the screen before the
        // next planned click is made.
        if (watch) watch(shown);
        // A step waits both for a frame of its kind and for an empty input queue, so a planned
        // click is never queued behind one the screen has not read yet.
        if (!steps_.empty() && steps_.front().on == shown && hl::PendingInput() == 0) {
            hl::Click(steps_.front().x, steps_.front().y);
            steps_.pop_front();
        }
    }

    std::deque<Step> steps_;
};

// Points on the question's Yes and No answers, both on the same row.
constexpr int kYesX = 387, kNoX = 440, kAnswerY = 510;

// The place of the n-th name (from 0) in the list.
std::pair<int, int> slot(int n) { return {50 + 150 * (n / 7) + 10, 160 + 40 * (n % 7) + 10}; }

// Names stand in columns of seven: columns 150 pixels apart from x 50, rows 40 apart from y 160.
// slot adds 10 to land inside the box. Name 8 is column 1, row 1: (50 + 150 + 10, 160 + 40 + 10) =
// (210, 210).
Player::Step pick(int n) { return {Shown::List, slot(n).first, slot(n).second}; }
constexpr Player::Step kYes{Shown::Question, kYesX, kAnswerY};
constexpr Player::Step kNo{Shown::Question, kNoX, kAnswerY};

std::string framePath(const std::string& name) {
    // Saved frames go to a frames folder under the build directory, created on demand.
    const fs::path dir = fs::path(VELMARAN_BINARY_DIR) / "frames";
    fs::create_directories(dir);
    return (dir / name).string();
}

// Counts every logged event of the no-beep sound, whatever its action or channel.
int noBeeps() {
    int n = 0;
    for (const auto& e : hl::SoundLog())
        if (e.sound == "incbin::noBeep.wav") ++n;
    return n;
}

class MapSelection : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetLimits(120000, 2000);
        // As Game Setup leaves it: one person against the computer.
        g().gameInfo->players = 1;
        g().gameInfo->compPlayers = 1;
        // Only .map files are copied here; list fixtures go in one at a time through useList.
        for (const auto& entry : fs::directory_iterator(kData))
            if (entry.path().extension() == ".map") fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
        // The working directory changes only after the maps are copied. TearDown restores it
        // before folder_ is destroyed.
        here_.emplace(folder_.path());
    }
    void TearDown() override { here_.reset(); }

    // Puts the fixture list in place as the game's map list.
    void useList(const std::string& fixture) {
        // Overwrites mapFiles.map, so one test can switch lists between two screen runs.
        fs::copy_file(kData / fixture, folder_.path() / "mapFiles.map", fs::copy_options::overwrite_existing);
    }

    TempFolder folder_;
    std::optional<WorkingDir> here_;
};

struct ListCase {
    const char* list;
    std::vector<std::string> names;
};

class MapListLayout : public MapSelection, public ::testing::WithParamInterface<ListCase> {};

// The forty-name list shows only its first 35 names, M01 to M35, which fill five columns of seven.
std::vector<std::string> fortyNamesShown() {
    std::vector<std::string> names;
    for (int i = 1; i <= 35; ++i) names.push_back((i < 10 ? "M0" : "M") + std::to_string(i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MapListLayout,
    ::testing::Values(ListCase{"three_names.list", {"Alpha", "Beta", "Gamma"}},
                      ListCase{"no_trailing_comma.list", {"Alpha", "Beta", "Gamma"}},
                      ListCase{"spaces_and_empty.list", {" Alpha", "", "Beta"}},
                      ListCase{"forty_names.list", fortyNamesShown()}));

// Thrown from a watch to end selectMap once the wanted frame has been seen.
struct StopScreen {};

TEST_P(MapListLayout, NamesStandDownColumnsOfSeven) {
    useList(GetParam().list);
    // With no steps, the first list frame throws StopScreen, so exactly one list is recorded.
    Player player({});
    player.watch = [](Shown shown) {
        if (shown == Shown::List) throw StopScreen{};
    };
    EXPECT_THROW(selectMap("mapFiles.map"), StopScreen);

    ASSERT_EQ(player.lists.size(), 1u);
    const auto& entries = player.lists[0];
    const auto& names = GetParam().names;
    ASSERT_EQ(entries.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int n = static_cast<int>(i);
        // number is the entry's position from 0, and x and y follow the columns-of-seven rule of
        // slot without its +10.
        EXPECT_EQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].number, n);
        EXPECT_EQ(entries[i].x, 50 + 150 * (n / 7)) << names[i];
        EXPECT_EQ(entries[i].y, 160 + 40 * (n % 7)) << names[i];
    }
    if (names.size() == 35) hl::SaveFrame(framePath("map_selection_forty.png"));
}

TEST_F(MapSelection, PressOnTheBoxCornerChoosesTheName) {
    useList("alpha_beta.list");
    // Alpha at (50, 160), Beta at (50, 200): one pixel right of Alpha's box,
    // then Beta's bottom-right corner.
    // The list is not drawn again after an ignored press, so both presses
    // are timed from its one frame.
    Player player({kYes});
    // Both clicks are queued on the first list frame only. Alpha's box ends at x 190, so 191 hits
    // nothing; (190, 230) is Beta's bottom-right corner, which still counts as inside.
    player.watch = [&](Shown shown) {
        if (shown != Shown::List || player.lists.size() != 1) return;
        hl::SaveFrame(framePath("map_selection_list.png"));
        hl::Click(191, 160, hl::When::AtTime(hl::Now() + 100));
        hl::Click(190, 230, hl::When::AtTime(hl::Now() + 200));
    };
    EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
    EXPECT_EQ(g().gameInfo->mapSelected, "Beta");
    EXPECT_EQ(std::count(player.frames.begin(), player.frames.end(), Shown::Loading), 1);
    ASSERT_EQ(g().mapSelectList.Count(), 2);
    // selected is 1 on the chosen entry and 0 on the others.
    EXPECT_EQ(g().mapSelectList.Snapshot()[1]->selected, 1);
    EXPECT_EQ(g().mapSelectList.Snapshot()[0]->selected, 0);
}

TEST_F(MapSelection, RefusingAMapAndTakingAnotherLoadsTheSecondCompletely) {
    useList("alpha_beta.list");
    // Alpha is refused twice, then Beta is accepted. Each No returns to the list, which gives the
    // three lists drawn.
    Player player({pick(0), kNo, pick(0), kNo, pick(1), kYes});
    hl::Rgba land{}, water{};
    player.watch = [&](Shown shown) {
        // A default Rgba has alpha 0, so land.a == 0 means no sample has been taken yet. The
        // samples are the centres of tiles (8, 8) and (2, 8).
        if (shown == Shown::Question && player.questionPointer.size() == 1 && land.a == 0) {
            hl::SaveFrame(framePath("map_selection_preview.png"));
            land = hl::Pixel(8 * 16 + 8, 8 * 16 + 8);   // inside territory a of Alpha
            water = hl::Pixel(2 * 16 + 8, 8 * 16 + 8);  // the sea beside it
        }
    };
    EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
    EXPECT_TRUE(player.done());
    EXPECT_FALSE(land == water) << "the preview shows the loaded map";
    ASSERT_FALSE(player.questionPointer.empty());
    // The pointer is placed on Yes when the question opens.
    EXPECT_EQ(player.questionPointer[0], std::make_pair(kYesX, kAnswerY));
    EXPECT_EQ(player.lists.size(), 3u) << "the list comes back after every No";
    EXPECT_EQ(g().mapSelectList.Count(), 2) << "the list holds what was drawn last, not every drawing";

    GameState& state = g();
    EXPECT_EQ(state.gameInfo->mapSelected, "Beta");
    EXPECT_EQ(state.gameInfo->territories, 3);
    EXPECT_EQ(state.tileList.Count(), 40 * 30);
    EXPECT_TRUE(state.gameText->txt1.empty());
    createTerritories();
    struct Expected {
        const char* character;
        int tiles;
    };
    // Beta's territories in index order, x, y and z, with their tile counts. A fourth slot must
    // stay empty.
    const Expected expected[] = {{"x", 24 * 9}, {"y", 24 * 11}, {"z", 13 * 11}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(state.territories[i]);
        EXPECT_EQ(state.territories[i]->fileIdentifier, expected[i].character);
        EXPECT_EQ(state.territories[i]->tiles, expected[i].tiles);
    }
    EXPECT_FALSE(state.territories[3]);
    EXPECT_EQ(state.territoryList.Count(), 3);
}

TEST_F(MapSelection, RefusedMapsAreReportedAndTheListComesBack) {
    useList("refused_maps.list");
    // Four entries are refused, each with the message in expected, and the fifth, Alpha, is
    // accepted. Each refusal brings the list back, which gives five lists.
    Player player({pick(0), pick(1), pick(2), pick(3), pick(4), kYes});
    player.watch = [&](Shown shown) {
        if (shown == Shown::Notice && player.notices.size() == 2)
            hl::SaveFrame(framePath("map_selection_refused.png"));
    };
    EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
    const std::vector<std::string> expected = {kMapMissing, kMapTooManyTerritories, kMapBadCharacter,
                                               kMapNotAllowed};
    EXPECT_EQ(player.notices, expected);
    // Each refusal plays one no-beep.
    EXPECT_EQ(noBeeps(), 4);
    EXPECT_EQ(player.lists.size(), 5u);
    EXPECT_EQ(g().gameInfo->mapSelected, "Alpha");
    EXPECT_EQ(g().gameInfo->territories, 2);
    // The notice text is cleared once the list is back.
    EXPECT_TRUE(g().gameText->infoBoxTxt.empty());
}

// Water alone, and one territory for two players (a person against the
// computer), are refused; so are Alpha's two territories for three people.
TEST_F(MapSelection, AMapWithFewerTerritoriesThanPlayersIsRefused) {
    useList("too_few.list");
    {
        // With two players, the water-only map and the one-territory map are refused in turn, and
        // then Alpha is accepted.
        Player player({pick(0), pick(1), pick(2), kYes});
        player.watch = [&](Shown shown) {
            if (shown == Shown::Notice && player.notices.size() == 2)
                hl::SaveFrame(framePath("map_selection_too_few.png"));
        };
        EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
        EXPECT_EQ(player.notices, (std::vector<std::string>{kMapTooFewTerritories, kMapTooFewTerritories}));
        EXPECT_EQ(player.lists.size(), 3u);
        EXPECT_EQ(g().gameInfo->mapSelected, "Alpha");
        EXPECT_EQ(g().gameInfo->territories, 2);
    }
    useList("alpha_beta.list");
    // With three people and no computer players, Alpha's two territories are too few, so Beta,
    // with three, is the map taken.
    g().gameInfo->players = 3;
    g().gameInfo->compPlayers = 0;
    // Clearing the log lets noBeeps count only the second run.
    hl::ClearSoundLog();
    Player player({pick(0), pick(1), kYes});
    EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
    EXPECT_EQ(player.notices, std::vector<std::string>{kMapTooFewTerritories});
    EXPECT_EQ(noBeeps(), 1);
    EXPECT_EQ(g().gameInfo->mapSelected, "Beta");
    EXPECT_EQ(g().gameInfo->territories, 3);
}

TEST_F(MapSelection, NamesAreTakenWithTheirSpaces) {
    useList("spaces_and_empty.list");
    // The empty name has no file; " Alpha" is a file of its own, not Alpha.
    Player player({pick(1), pick(0), kYes});
    EXPECT_EQ(selectMap("mapFiles.map"), kMapAccepted);
    EXPECT_EQ(player.notices, std::vector<std::string>{kMapMissing});
    EXPECT_EQ(g().gameInfo->mapSelected, " Alpha");
    EXPECT_EQ(g().gameInfo->territories, 3);
}

struct UnusableCase {
    const char* list;  // nullptr: no map list at all
    const char* notice;
};

class UnusableMapList : public MapSelection, public ::testing::WithParamInterface<UnusableCase> {};

INSTANTIATE_TEST_SUITE_P(Lists, UnusableMapList,
                         ::testing::Values(UnusableCase{nullptr, "The map list could not be read"},
                                           UnusableCase{"no_comma.list", "The map list names no map"},
                                           UnusableCase{"empty.list", "The map list names no map"}));

TEST_P(UnusableMapList, TellsThePlayerAndGoesBackToTheMenu) {
    // With no list given, mapFiles.map is never written, so the screen cannot read a list at all.
    if (GetParam().list) useList(GetParam().list);
    Player player({});
    player.watch = [&](Shown shown) {
        if (shown == Shown::Notice && !GetParam().list) hl::SaveFrame(framePath("map_selection_no_list.png"));
    };
    EXPECT_EQ(selectMap("mapFiles.map"), kMapListUnusable);
    EXPECT_EQ(player.notices, std::vector<std::string>{GetParam().notice});
    EXPECT_EQ(noBeeps(), 1);
    EXPECT_TRUE(g().gameText->infoBoxTxt.empty());
    // No map is loaded in these cases, so the loading frame never shows.
    EXPECT_EQ(std::count(player.frames.begin(), player.frames.end(), Shown::Loading), 0);
}

}  // namespace

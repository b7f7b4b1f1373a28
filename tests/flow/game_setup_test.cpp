/*
 * Tests the game setup screen headlessly. Clicks are scripted at set frames, `gameSetup()` runs,
 * and the tests check the settings it leaves in the game info, the production beeps it plays and
 * pixels grabbed from flipped frames. The `GameSetup` fixture raises the run limits and gives
 * helpers to queue one click per frame, count beeps, check the screen's entry values and name
 * where saved frames go. All clicks are queued before `gameSetup()` runs. Each test ends with a
 * click on `kExit`, after which the screen returns.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "flow/game_setup_screen.h"
#include "model/font_size.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace hl = plat::headless;

namespace {

// A rectangle of the frame, kept to compare two frames.
struct Region {
    int left, top, right, bottom;
};
// Reads the region row by row, left to right, with right and bottom left out, so two grabs of the
// same region line up pixel for pixel and can be compared with ==.
std::vector<hl::Rgba> grab(const Region& r) {
    std::vector<hl::Rgba> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(hl::Pixel(x, y));
    return pixels;
}

// The whole Difficulty row, label to "Hard" with its highlight.
constexpr Region kDifficultyRow{190, 320, 680, 370};

class GameSetup : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetLimits(60000, 400);
    }

    // Clicks one after another, one a frame from frame 1 on.
    static void clickInTurn(const std::vector<std::pair<int, int>>& clicks) {
        // Frame numbers start at 1 and rise by one per click, in vector order, so with four clicks
        // the last one lands on frame 4.
        int frame = 1;
        for (auto [x, y] : clicks) hl::Click(x, y, hl::When::AtFrame(frame++));
    }

    static int beeps() {
        int n = 0;
        // Counts only Play events of the production beep. Each counted event must be on channel
        // -1; this is checked event by event, so a beep on a fixed channel fails the test.
        for (const auto& e : hl::SoundLog())
            if (e.sound == "incbin::productionBeep.ogg" && e.action == hl::SoundEvent::Play) {
                EXPECT_EQ(e.channel, -1);
                ++n;
            }
        return n;
    }

    // These are the values the screen starts from, whatever the state held before: one person, one
    // computer player, difficulty 1, resource abundance 3 and six cities.
    void expectEntryValues() {
        const TgameInfo& info = *g().gameInfo;
        EXPECT_EQ(info.players, 1);
        EXPECT_EQ(info.compPlayers, 1);
        EXPECT_EQ(info.difficulty, 1);
        EXPECT_EQ(info.resourceAbundance, 3);
        EXPECT_EQ(info.cities, 6);
    }

    static std::string framePath(const std::string& name) {
        // Saved frames go to a frames folder under the build directory, created on demand so
        // SaveFrame has somewhere to write.
        const std::filesystem::path dir = std::filesystem::path(VELMARAN_BINARY_DIR) / "frames";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
};

// Screen points inside the Exit box, the Hard difficulty box and the three-player box, shared by
// several tests.
constexpr std::pair<int, int> kExit{300, 560};
constexpr std::pair<int, int> kHard{610, 340};
constexpr std::pair<int, int> kThreePlayers{505, 190};

TEST_F(GameSetup, LeavingAtOnceGivesTheEntryValues) {
    // A state whose settings differ from the screen's entry values.
    g().gameInfo->players = 4;
    g().gameInfo->compPlayers = 0;
    hl::MovePointer(kExit.first, kExit.second, hl::When::AtFrame(1));
    bool handShown = false;
    hl::OnFlip([&](int frame) {
        // Frame 2 comes after the pointer move at frame 1, so the pointer stands over Exit here; a
        // hidden system pointer means the screen draws its own hand.
        if (frame == 2) {
            handShown = !plat::MouseVisible();
            hl::SaveFrame(framePath("game_setup.png"));
        }
    });
    hl::Click(kExit.first, kExit.second, hl::When::AtFrame(3));
    EXPECT_EQ(gameSetup(), 0);
    expectEntryValues();
    EXPECT_TRUE(handShown) << "the system pointer is hidden over an active box";
    EXPECT_TRUE(plat::MouseVisible());
    EXPECT_EQ(beeps(), 1);
    // Move at frame 1, click at frame 3, return at frame 4: the click is read while the next frame
    // is drawn, and the screen leaves on that frame.
    EXPECT_EQ(hl::FrameNumber(), 4);
}

TEST_F(GameSetup, ThreePlayersHideTheDifficultyButKeepItsValue) {
    std::vector<hl::Rgba> rowWithHard, rowAfterThree;
    hl::OnFlip([&](int frame) {
        // A click scripted at frame n is read while frame n + 1 is drawn and
        // shows from frame n + 2 on.
        if (frame == 3) {
            rowWithHard = grab(kDifficultyRow);
            hl::SaveFrame(framePath("game_setup_hard.png"));
        }
        if (frame == 4) {
            rowAfterThree = grab(kDifficultyRow);
            hl::SaveFrame(framePath("game_setup_three_players.png"));
        }
    });
    // Hard on frame 1, three players on frame 2, Hard again on frame 3 (by then the row is
    // hidden), Exit on frame 4.
    clickInTurn({kHard, kThreePlayers, kHard, kExit});
    gameSetup();

    const TgameInfo& info = *g().gameInfo;
    EXPECT_EQ(info.players, 3);
    EXPECT_EQ(info.compPlayers, 0);
    EXPECT_EQ(info.difficulty, 3);
    EXPECT_EQ(beeps(), 3) << "the second click on Hard finds no box";

    // The row after the click on 3 shows nothing but the background.
    plat::Cls();
    // Drawing the setup picture alone on a cleared screen gives the background that a hidden
    // Difficulty row must match exactly.
    plat::DrawImage(g().gameInfo->gameSelect, 0, 0, 0);
    const std::vector<hl::Rgba> background = grab(kDifficultyRow);
    EXPECT_TRUE(rowWithHard != background);
    EXPECT_TRUE(rowAfterThree == background) << "the Difficulty row is still drawn";
}

TEST_F(GameSetup, PlayersBoxEndsBeforeX420) {
    // Two players first, so that choosing one player shows.
    clickInTurn({{455, 190}, {420, 190}, {419, 204}, kExit});
    int playersAfterEdge = 0;
    hl::OnFlip([&](int frame) {
        if (frame == 3) playersAfterEdge = g().gameInfo->players;
    });
    gameSetup();
    EXPECT_EQ(playersAfterEdge, 2) << "x 420 is outside the box of one player";
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(g().gameInfo->players, 1);
    EXPECT_EQ(g().gameInfo->compPlayers, 1);
}

TEST_F(GameSetup, EveryRowTakesItsClick) {
    // One click in each row: four players, which leaves no computer players, then resource
    // abundance 1 and 8 cities. Each of the four clicks beeps.
    clickInTurn({{548, 175}, {398, 400}, {659, 504}, kExit});
    gameSetup();
    const TgameInfo& info = *g().gameInfo;
    EXPECT_EQ(info.players, 4);
    EXPECT_EQ(info.compPlayers, 0);
    EXPECT_EQ(info.resourceAbundance, 1);
    EXPECT_EQ(info.cities, 8);
    EXPECT_EQ(beeps(), 4);
}

TEST_F(GameSetup, SecondGameStartsFromTheEntryValues) {
    // Every row is changed first. The second run gets only an Exit click, scheduled at the next
    // frame because frame numbers carry on from the first run.
    clickInTurn({kHard, {548, 190}, {400, 420}, {648, 490}, kExit});
    gameSetup();
    ASSERT_EQ(g().gameInfo->players, 4);

    hl::Click(kExit.first, kExit.second, hl::When::AtFrame(hl::FrameNumber() + 1));
    gameSetup();
    expectEntryValues();
}

TEST_F(GameSetup, ClicksOutsideEveryBoxAreSilent) {
    // None of the first four points hits a box, so the settings keep their entry values and only
    // the Exit click beeps.
    clickInTurn({{100, 100}, {545, 560}, {470, 190}, {420, 480}, kExit});
    gameSetup();
    expectEntryValues();
    EXPECT_EQ(beeps(), 1);
}

}  // namespace

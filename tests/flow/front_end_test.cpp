#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "flow/front_end.h"
#include "support/flow_screen_fixture.h"
#include "support/working_dir.h"

namespace {

constexpr int kStartY = 225;
constexpr int kLoadY = 275;
constexpr int kAboutY = 325;
constexpr int kQuitY = 375;

class MainMenu : public FlowScreen {
protected:
    // The selection as each frame showed it, with the frame's time.
    std::vector<std::pair<std::int64_t, int>> shown;

    void recordSelection() {
        hl::OnFlip([this](int) { shown.emplace_back(hl::Now(), g().menu->cursorY); });
    }
    int selectionAt(std::int64_t t) const {
        int y = -1;
        for (auto [when, cursor] : shown)
            if (when <= t) y = cursor;
        return y;
    }
    // The button whose frame is 1; every other frame must be 0.
    int highlightedButton() {
        const menuSelector& m = *g().menu;
        const int frames[] = {m.startGameFrame, m.loadGameFrame, m.aboutFrame, m.quitFrame};
        int lit = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (frames[i] == 1) {
                lit = kStartY + 50 * i;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return lit;
    }
};

TEST_F(MainMenu, SelectionFollowsThePointerHeightAnywhereAcross) {
    struct Case {
        int x, y, selected;
    };
    const Case cases[] = {
        {400, 0, kStartY},   {5, 275, kStartY},   {795, 276, kLoadY},  {400, 325, kLoadY},
        {400, 326, kAboutY}, {0, 375, kAboutY},   {400, 376, kQuitY},  {799, 425, kQuitY},
        // Below the last button the selection stays where the menu put it.
        {400, 426, kStartY}, {400, 599, kStartY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pointer at y " + std::to_string(c.y));
        const int start = hl::FrameNumber();
        hl::MovePointer(c.x, c.y);
        int selected = -1, lit = -1;
        hl::OnFlip([&](int frame) {
            if (frame < start + 4) return;
            selected = g().menu->cursorY;
            lit = highlightedButton();
            throw SeenEnough{};
        });
        EXPECT_THROW(mainMenu(), SeenEnough);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(lit, c.selected);
    }
}

TEST_F(MainMenu, ArrowsMoveOneButtonPerKeyDownAndStopAtTheEnds) {
    hl::MovePointer(400, 500);
    for (int t : {100, 200, 300, 400}) hl::TapKey(plat::KEY_DOWN, hl::When::AtTime(t));
    // Held across many ticks, one key-down still moves one button only.
    hl::KeyDown(plat::KEY_UP, hl::When::AtTime(500));
    hl::KeyUp(plat::KEY_UP, hl::When::AtTime(900));
    for (int t : {1000, 1100, 1200}) hl::TapKey(plat::KEY_UP, hl::When::AtTime(t));
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(1400));
    recordSelection();

    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_EQ(selectionAt(90), kStartY);
    EXPECT_EQ(selectionAt(190), kLoadY);
    EXPECT_EQ(selectionAt(290), kAboutY);
    EXPECT_EQ(selectionAt(390), kQuitY);
    EXPECT_EQ(selectionAt(490), kQuitY);
    EXPECT_EQ(selectionAt(890), kAboutY);
    EXPECT_EQ(selectionAt(990), kAboutY);
    EXPECT_EQ(selectionAt(1090), kLoadY);
    EXPECT_EQ(selectionAt(1190), kStartY);
    EXPECT_EQ(selectionAt(1390), kStartY);
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 1);
}

TEST_F(MainMenu, EnterSpaceRightAndAClickEachActivateTheSelection) {
    for (int key : {int(plat::KEY_ENTER), int(plat::KEY_SPACE), int(plat::KEY_RIGHT), -1}) {
        SCOPED_TRACE(key);
        const std::int64_t t = hl::Now() + 200;
        if (key < 0)
            hl::Click(400, 100, hl::When::AtTime(t));
        else
            hl::TapKey(key, hl::When::AtTime(t));
        EXPECT_EQ(mainMenu(), kMenuNewGame);
        // Each input event costs the menu one frame before the next tick reads it.
        EXPECT_LT(hl::Now(), t + 80);
        EXPECT_TRUE(plat::MouseVisible());
    }
}

// A game leaves hundreds of pointer moves and impatient clicks behind; the
// menu that comes back answers none of them and acts on its first click at
// once.
TEST_F(MainMenu, InputFromBeforeTheMenuOpenedIsDropped) {
    for (int i = 0; i < 600; ++i) hl::MovePointer(i % 800, 380 + i % 40);
    hl::Click(400, 400);  // on Quit, before the menu showed
    hl::TapKey(plat::KEY_ENTER);
    plat::Poll();  // taken in by the game, read by nobody
    hl::Click(400, 240, hl::When::AtTime(100));
    recordSelection();
    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_LT(hl::Now(), 100 + 35);  // within two ticks
    EXPECT_EQ(selectionAt(99), kQuitY) << "the stale press on Quit did nothing";
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 1);
}

// A burst of pointer moves while the menu shows does not hold up the click
// that follows.
TEST_F(MainMenu, ManyPointerMovesDoNotHoldTheMenuUp) {
    for (int i = 0; i < 600; ++i) hl::MovePointer(i % 800, 380 + i % 40, hl::When::AtTime(50));
    hl::Click(400, 240, hl::When::AtTime(100));
    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_LT(hl::Now(), 100 + 35);  // within two ticks
}

// Presses given while the load notice is up were meant for it.
TEST_F(MainMenu, ClicksDuringAFailedLoadAreDropped) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    hl::Click(400, 300, hl::When::AtTime(100));   // Load Game, which fails
    hl::Click(400, 240, hl::When::AtTime(600));   // on Start Game, during the notice
    hl::Click(400, 400, hl::When::AtTime(2000));  // Quit
    EXPECT_EQ(mainMenu(), kMenuQuit);
    EXPECT_GE(hl::Now(), 2000);
}

TEST_F(MainMenu, QuitIsChosenByClickingItsBand) {
    hl::Click(10, 400, hl::When::AtTime(100));
    EXPECT_EQ(mainMenu(), kMenuQuit);
}

TEST_F(MainMenu, TheTimerStopsWhenTheMenuReturns) {
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(100));
    ASSERT_EQ(mainMenu(), kMenuNewGame);
    // No ticks are left to wait for: the menu's timer is gone.
    EXPECT_THROW(plat::WaitForEvent(), hl::Stuck);
}

TEST_F(MainMenu, StampAndItsSoundComeOnceAfterOneSecondEachVisit) {
    // The stamp's corner of the cover, sampled on every frame.
    std::vector<std::pair<std::int64_t, std::vector<hl::Rgba>>> corner;
    hl::OnFlip([&](int) {
        std::vector<hl::Rgba> pixels;
        for (int y = 65; y < 240; y += 5)
            for (int x = 545; x < 795; x += 5) pixels.push_back(hl::Pixel(x, y));
        corner.emplace_back(hl::Now(), std::move(pixels));
    });
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(2500));
    ASSERT_EQ(mainMenu(), kMenuNewGame);
    const std::int64_t secondVisit = hl::Now();
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(5000));
    ASSERT_EQ(mainMenu(), kMenuNewGame);

    const auto thunks = playTimes("incbin::thunk.wav");
    ASSERT_EQ(thunks.size(), 2u);
    EXPECT_GT(thunks[0], 1000);
    EXPECT_LE(thunks[0], 1040);
    EXPECT_GT(thunks[1], secondVisit + 1000);
    EXPECT_LE(thunks[1], secondVisit + 1040);

    std::vector<hl::Rgba> before, after;
    for (auto& [t, pixels] : corner) {
        if (t < 900) before = pixels;
        if (t > 1100 && t < 2400) after = pixels;
    }
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] == after[i] ? 0 : 1;
    EXPECT_GT(changed, static_cast<int>(before.size()) / 4) << "the stamp should show over the cover";
}

TEST_F(MainMenu, LoadGameWithoutASaveShowsTheErrorAndTheMenuGoesOn) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    hl::MovePointer(400, 300);
    hl::Click(400, 300, hl::When::AtTime(200));
    std::string boxAfterFailure;
    hl::OnFlip([&](int) {
        if (g().gameText->infoBoxTxt == "There was an error loading the game ...." && boxAfterFailure.empty()) {
            boxAfterFailure = g().gameText->infoBoxTxt;
            hl::SaveFrame("/tmp/velmaran-menu-load-error.png");
        }
    });
    hl::Click(400, 100, hl::When::AtTime(2000));

    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_EQ(boxAfterFailure, "There was an error loading the game ....");
    EXPECT_EQ(plays("incbin::noBeep.wav"), 1);
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 2);
    EXPECT_EQ(g().playerList.Count(), 0);
    EXPECT_EQ(g().territoryList.Count(), 0);
}

TEST_F(MainMenu, AboutShowsTheReadmeAndReturnsToTheMenu) {
    TempFolder folder;
    std::filesystem::copy_file(VELMARAN_TEST_DATA "/readme/lines27.txt", folder.path() / "readme.txt");
    WorkingDir inFolder(folder.path());
    hl::Click(400, 350, hl::When::AtTime(100));  // About
    hl::Click(400, 350, hl::When::AtTime(400));  // closes its one page
    hl::Click(400, 100, hl::When::AtTime(800));  // Start Game
    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_EQ(plays("incbin::pageTurn.wav"), 1);
    EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32);
}

// The About page waits for a click without drawing; hidden and shown again,
// the window gets the page back at once.
TEST_F(MainMenu, AnAboutPageShowsAgainWhenItsWindowIsShownAgain) {
    TempFolder folder;
    std::filesystem::copy_file(VELMARAN_TEST_DATA "/readme/lines27.txt", folder.path() / "readme.txt");
    WorkingDir inFolder(folder.path());
    hl::Click(400, 350, hl::When::AtTime(100));  // About
    hl::HideWindow(hl::When::AtTime(1000));
    hl::ShowWindow(hl::When::AtTime(1200));
    hl::CloseWindow(hl::When::AtTime(1500));
    hl::Rgba pageShown{};
    int pageFrame = 0;
    hl::OnFlip([&](int frame) {
        pageShown = hl::Pixel(170, 70);  // the page's first line, in black on the page
        pageFrame = frame;
    });
    EXPECT_THROW(mainMenu(), plat::ProgramEnded);
    EXPECT_EQ(hl::FrameNumber(), pageFrame);
    EXPECT_EQ(hl::PictureShownAgainAt(), std::vector<std::int64_t>{1200});
    EXPECT_EQ(hl::WindowPixel(170, 70), pageShown);
    EXPECT_NE(hl::WindowPixel(400, 300), (hl::Rgba{0, 0, 0, 255}));
}

TEST_F(MainMenu, KeysPressedOnTheAboutPagesDoNotReachTheMenu) {
    TempFolder folder;
    std::filesystem::copy_file(VELMARAN_TEST_DATA "/readme/lines27.txt", folder.path() / "readme.txt");
    WorkingDir inFolder(folder.path());
    hl::Click(400, 350, hl::When::AtTime(100));  // About
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(250));
    hl::TapKey(plat::KEY_DOWN, hl::When::AtTime(300));
    // Closes its one page, the pointer then below the buttons.
    hl::Click(400, 500, hl::When::AtTime(400));
    // From About, two steps up reach Start Game.
    hl::TapKey(plat::KEY_UP, hl::When::AtTime(800));
    hl::TapKey(plat::KEY_UP, hl::When::AtTime(850));
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(900));
    EXPECT_EQ(mainMenu(), kMenuNewGame);
    EXPECT_EQ(plays("incbin::pageTurn.wav"), 1);
    EXPECT_GE(hl::Now(), 900);
}

TEST_F(MainMenu, QuitEndsTheProgramHalfASecondAfterTheClick) {
    hl::Click(400, 400, hl::When::AtTime(300));
    EXPECT_THROW(startGame(), plat::ProgramEnded);
    const int menuChannel = hl::ChannelIndex(g().menuChannel);
    const auto music = playTimes("incbin::vlxMainMenu.ogg");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], 0);
    const auto pauses = pauseTimes(menuChannel);
    ASSERT_FALSE(pauses.empty());
    EXPECT_GE(pauses[0], 300);
    EXPECT_LT(pauses[0], 380);
    EXPECT_GE(hl::Now(), pauses[0] + 500);
    EXPECT_FALSE(plat::GraphicsOpen());
}

}  // namespace

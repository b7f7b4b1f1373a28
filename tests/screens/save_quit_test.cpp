/*
 * Drives the save and quit controls and the quit question through the headless platform: keys,
 * clicks and pointer moves are scheduled ahead, then askToQuit, saveQuitControls or
 * claimingQuitControl runs with a screen whose drawing callback records the message box. Tests
 * that might write change into an empty temporary folder, so a folder still empty afterwards shows
 * nothing was saved. The fixture's single green human player lets the player and tile counts show
 * whether the game was ended.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "screens/frame_renderer.h"
#include "screens/leave_game.h"
#include "screens/save_quit_controls.h"
#include "support/board_builder.h"
#include "support/flow_screen_fixture.h"
#include "support/working_dir.h"

namespace {

// Compared exactly with the box's text, trailing space included.
const std::string kQuitQuestion = "Are you sure you want to quit (y/n)?: ";

class SaveQuit : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        auto player = Tplayer::Create();
        player->humanPlayer = 1;
        player->colour = "green";
        player->determineColours();
        g().players[0] = player;
        g().gameInfo->players = 1;
        buildBoard({"AAB", "ABB"});
    }

    // What a Development-like screen draws while its question waits.
    QuitQuestionScreen screen() {
        QuitQuestionScreen s;
        // Each frame drawn while the question waits counts itself and keeps the box's text, which
        // the tests read after the answer has cleared it.
        s.drawWithQuestion = [this] {
            ++questionFrames;
            boxDuringQuestion = g().gameText->infoBoxTxt;
            drawScreen(1, 1, 0, -1, 0, 0, 255, 255, 255, 1, 1, 0, 0, 1);
        };
        s.musicChannel = g().developmentChannel;
        return s;
    }
    int questionFrames = 0;
    std::string boxDuringQuestion;
};

TEST_F(SaveQuit, TheQuitQuestionWaitsForYOrN) {
    // The x at 100 answers nothing, and only the N at 300 ends the wait. So the clock stops
    // between 300 and 340 after more than ten frames, and a capital N counts as no.
    hl::TypeText("x", hl::When::AtTime(100));
    hl::TypeText("N", hl::When::AtTime(300));
    EXPECT_EQ(askToQuit(screen()), 0);
    EXPECT_EQ(boxDuringQuestion, kQuitQuestion);
    EXPECT_GE(hl::Now(), 300);
    EXPECT_LT(hl::Now(), 340);
    EXPECT_GT(questionFrames, 10);
    EXPECT_TRUE(plat::MouseVisible());
    // Nothing of the game is touched by "N".
    EXPECT_EQ(g().playerList.Count(), 1);
    EXPECT_EQ(g().gameInfo->quit, 0);
    EXPECT_EQ("", g().gameText->infoBoxTxt) << "an answered question is not left in the box";
    hl::SaveFrame("/tmp/velmaran-quit-question.png");
}

TEST_F(SaveQuit, YEndsTheGameWithoutSaving) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    // On y the game's lists and first player slot are emptied, the channel is paused once and
    // ReturnToFrontEnd is thrown, with the folder still empty.
    hl::TypeText("y", hl::When::AtTime(200));
    EXPECT_THROW(askToQuit(screen()), ReturnToFrontEnd);
    EXPECT_EQ(g().playerList.Count(), 0);
    EXPECT_EQ(g().tileList.Count(), 0);
    EXPECT_EQ(g().players[0], nullptr);
    EXPECT_EQ(pauseTimes(hl::ChannelIndex(g().developmentChannel)).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SaveQuit, ALetterTypedBeforeTheQuestionDoesNotAnswerIt) {
    // Letters typed and polled before the question are not its answer; only the n at 500 ends it.
    hl::TypeText("ty");
    plat::Poll();
    hl::TypeText("n", hl::When::AtTime(500));
    EXPECT_EQ(askToQuit(screen()), 0);
    EXPECT_GE(hl::Now(), 500);
}

TEST_F(SaveQuit, QuitWinsOverSave) {
    struct Case {
        const char* name;
        int x, y;
        int heldKey;  // 0 for none
        bool asks;
    };
    // Quit is hit up to x 790 and y 130, and a held Q asks from anywhere, even over Save. S over
    // Quit still asks instead of saving.
    const Case cases[] = {
        {"S over the Quit word", 770, 120, plat::KEY_S, true},
        {"a press on the Quit word", 760, 110, 0, true},
        {"a press on the far corner of Quit", 790, 130, 0, true},
        {"Q anywhere", 100, 100, plat::KEY_Q, true},
        {"Q over the Save word", 660, 120, plat::KEY_Q, true},
        {"a press just outside Quit", 791, 120, 0, false},
        {"a press on nothing", 300, 300, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WorkingDir inFolder(folder.path());
        boxDuringQuestion.clear();
        plat::MoveMouse(c.x, c.y);
        if (c.heldKey) hl::KeyDown(c.heldKey);
        // The n answers the question when one is asked; otherwise it is wiped with the keyboard
        // state before the next case.
        hl::TypeText("n", hl::When::AtTime(hl::Now() + 100));
        const int acted = saveQuitControls(screen());
        if (c.heldKey) hl::KeyUp(c.heldKey);
        plat::ClearKeyboardState();
        EXPECT_EQ(acted, c.asks ? 1 : 0);
        EXPECT_EQ(boxDuringQuestion, c.asks ? kQuitQuestion : "");
        // Nothing was saved on the way.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

TEST_F(SaveQuit, SaveWritesTheFourFilesAndSaysSo) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    std::vector<std::string> boxes;
    hl::OnFlip([&](int) { boxes.push_back(g().gameText->infoBoxTxt); });
    g().gameText->txt1 = "a prompt";
    // A press over Save shows two messages over two flips, writes four files, beeps once and
    // empties txt1, while the player stays.
    plat::MoveMouse(660, 120);
    EXPECT_EQ(saveQuitControls(screen()), 1);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Saving Game ...", "Game Saved Okay"}));
    for (const char* name : {"gameInfo.sav", "players.sav", "territories.sav", "tiles.sav"})
        EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
    EXPECT_EQ(plays("incbin::productionBeep.ogg"), 1);
    EXPECT_EQ(g().gameText->txt1, "");
    EXPECT_EQ(g().playerList.Count(), 1);
}

// Clicks and keys given while the save is told are not answered by the
// screen afterwards; an Escape stays counted for the year loop.
TEST_F(SaveQuit, InputDuringTheSaveMessagesIsDropped) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    plat::MoveMouse(660, 120);
    // The click at 200 and the Escape at 300 fall during the save messages and are dropped, though
    // the Escape's press count stays at one; the y at 900 is not left typed either.
    hl::Click(660, 120, hl::When::AtTime(hl::Now() + 200));
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(hl::Now() + 300));
    hl::TypeText("y", hl::When::AtTime(hl::Now() + 900));
    EXPECT_EQ(saveQuitControls(screen()), 1);
    EXPECT_EQ(plat::MousePressCount(1), 0);
    EXPECT_EQ(plat::NextTypedChar(), 0);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ESCAPE), 1);
}

TEST_F(SaveQuit, AFailedSaveSaysSoAndTheGameGoesOn) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    // A folder where the first file should go: it cannot be written.
    std::filesystem::create_directory(folder.path() / "gameInfo.sav");
    std::vector<std::string> boxes;
    hl::OnFlip([&](int) { boxes.push_back(g().gameText->infoBoxTxt); });
    // A held S saves with the pointer on nothing. The failed write shows the error as the second
    // box and sounds two no-beeps, and the game keeps its player.
    hl::KeyDown(plat::KEY_S);
    plat::MoveMouse(300, 300);
    EXPECT_EQ(saveQuitControls(screen()), 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Error Saving Game!");
    EXPECT_EQ(plays("incbin::noBeep.wav"), 2);
    EXPECT_EQ(g().playerList.Count(), 1);
}

TEST_F(SaveQuit, TheClaimingScreenAsksOnlyOnQuitOrAQHeldAtThePress) {
    QuitQuestionScreen s = screen();
    int framesAfter = 0;
    s.drawAfterAnswer = [&] { ++framesAfter; };
    s.musicChannel = g().menuChannel;

    // With the pointer off Quit, false asks nothing, while true asks even there and draws one
    // frame after the answer. Over Quit, a Y throws and pauses the menu channel once.
    plat::MoveMouse(300, 560);
    EXPECT_EQ(claimingQuitControl(s, false), 0);
    EXPECT_EQ(framesAfter, 0);

    hl::TypeText("n", hl::When::AtTime(hl::Now() + 100));
    EXPECT_EQ(claimingQuitControl(s, true), 1);
    EXPECT_EQ(framesAfter, 1);

    plat::MoveMouse(770, 120);
    hl::TypeText("Y", hl::When::AtTime(hl::Now() + 100));
    EXPECT_THROW(claimingQuitControl(s, false), ReturnToFrontEnd);
    EXPECT_EQ(framesAfter, 2);
    EXPECT_EQ(pauseTimes(hl::ChannelIndex(g().menuChannel)).size(), 1u);
}

TEST_F(SaveQuit, TheHandShowsOverBothWordsOnly) {
    // Hits run from x 650 to 685 for Save and up to 790 for Quit, with y from 110 to 130; 686, 700
    // and rows 109 and 131 miss.
    EXPECT_TRUE(pointerOnSaveOrQuit(650, 110));
    EXPECT_TRUE(pointerOnSaveOrQuit(685, 130));
    EXPECT_FALSE(pointerOnSaveOrQuit(686, 120));
    EXPECT_FALSE(pointerOnSaveOrQuit(700, 120));
    EXPECT_TRUE(pointerOnSaveOrQuit(790, 110));
    EXPECT_FALSE(pointerOnSaveOrQuit(770, 131));
    EXPECT_FALSE(pointerOnSaveOrQuit(770, 109));
}

}  // namespace

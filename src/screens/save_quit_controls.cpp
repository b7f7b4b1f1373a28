#include "screens/save_quit_controls.h"

#include "model/game_state.h"
#include "model/saved_game.h"
#include "screens/frame.h"
#include "screens/leave_game.h"
#include "screens/message_box.h"
#include "model/stale_input.h"

QuitQuestionScreen quitQuestionOver(const Frame& frame, plat::ChannelPtr musicChannel,
                                    std::function<void()> drawPanel) {
    QuitQuestionScreen screen;
    screen.drawWithQuestion = [frame, drawPanel = std::move(drawPanel)] {
        Frame withBox = frame;
        withBox.messageBox = true;
        if (!drawPanel) {
            withBox.draw();
            return;
        }
        withBox.flip = false;
        withBox.draw();
        drawPanel();
        plat::Flip(-1);
    };
    screen.musicChannel = std::move(musicChannel);
    return screen;
}

bool pointerOnSave(int x, int y) { return kSaveBox.contains(x, y); }
bool pointerOnQuit(int x, int y) { return kQuitBox.contains(x, y); }
bool pointerOnSaveOrQuit(int x, int y) { return pointerOnSave(x, y) || pointerOnQuit(x, y); }

bool quitKeyHeld() { return plat::IsKeyDown(plat::KEY_Q) == 1; }
bool saveKeyHeld() { return plat::IsKeyDown(plat::KEY_S) == 1; }

int askToQuit(const QuitQuestionScreen& screen) {
    // One frame without a flip; the screen's own passes show the question.
    showMessage(kQuitQuestion, 0, {.flip = false, .keep = true});
    plat::SetMouseVisible(0);
    // Only what is typed once the question stands answers it: a "y" typed
    // earlier in the game must not end it unasked.
    dropStaleGameInput();
    int answer = 0;
    for (;;) {
        answer = plat::NextTypedChar();
        // The screen's flip paces the wait.
        if (screen.drawWithQuestion)
            screen.drawWithQuestion();
        else
            plat::Delay(10);
        if (answer == 'Y' || answer == 'y' || answer == 'N' || answer == 'n') break;
    }
    plat::SetMouseVisible(1);
    // Answered, the question is gone: nothing that looks at the box later
    // takes it for still asked.
    clearMessageBox();
    // The question ignores clicks; the screen behind it must not answer them
    // afterwards.
    dropStaleGameInput();
    if (screen.drawAfterAnswer) screen.drawAfterAnswer();
    if (answer == 'N' || answer == 'n') return 0;

    if (screen.musicChannel) plat::SetChannelPaused(screen.musicChannel, 1);
    leaveGame();
}

int saveTheGame() {
    GameState& g = game();
    g.gameText->clearTxt();
    showMessage("Saving Game ...", 500);
    const int saved = saveGame("gameInfo.sav", "players.sav", "territories.sav", "tiles.sav");
    if (saved == 1) {
        plat::PlaySound(g.sounds->productionBeep);
        showMessage("Game Saved Okay", 750);
    } else {
        plat::PlaySound(g.sounds->noBeep);
        showMessage("Error Saving Game!", 1000);
    }
    return saved;
}

int saveQuitControls(const QuitQuestionScreen& screen) {
    const int x = plat::MouseX();
    const int y = plat::MouseY();
    if (pointerOnQuit(x, y) || quitKeyHeld()) {
        askToQuit(screen);
        return 1;
    }
    if (pointerOnSave(x, y) || saveKeyHeld()) {
        saveTheGame();
        return 1;
    }
    return 0;
}

int claimingQuitControl(const QuitQuestionScreen& screen, bool quitKeyWasHeld) {
    if (!pointerOnQuit(plat::MouseX(), plat::MouseY()) && !quitKeyWasHeld) return 0;
    askToQuit(screen);
    return 1;
}

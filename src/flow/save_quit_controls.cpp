#include "flow/save_quit_controls.h"

#include "flow/front_end.h"
#include "flow/year_loop.h"
#include "model/frame_renderer.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/stale_input.h"

bool pointerOnSave(int x, int y) { return x >= 650 && x <= 685 && y >= 110 && y <= 130; }
bool pointerOnQuit(int x, int y) { return x >= 760 && x <= 790 && y >= 110 && y <= 130; }
bool pointerOnSaveOrQuit(int x, int y) { return pointerOnSave(x, y) || pointerOnQuit(x, y); }

bool quitKeyHeld() { return plat::IsKeyDown(plat::KEY_Q) == 1; }
bool saveKeyHeld() { return plat::IsKeyDown(plat::KEY_S) == 1; }

int askToQuit(const QuitQuestionScreen& screen) {
    showInfoBox("Are you sure you want to quit (y/n)?: ", "", 38, 0, 0, 0, 0, 0, 255, 255, 255);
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
    // The question ignores clicks; the screen behind it must not answer them
    // afterwards.
    dropStaleGameInput();
    if (screen.drawAfterAnswer) screen.drawAfterAnswer();
    if (answer == 'N' || answer == 'n') return 0;

    GameState& g = game();
    if (screen.musicChannel) plat::SetChannelPaused(screen.musicChannel, 1);
    g.gameInfo->quit = 1;
    clearGame();
    returnToFrontEnd();
}

int saveTheGame() {
    GameState& g = game();
    g.gameText->clearTxt();
    showInfoBox("Saving Game ...", "", 15, 0, 500, 1, 1, 0, 255, 255, 255);
    const int saved = saveGame("gameInfo.sav", "players.sav", "territories.sav", "tiles.sav");
    if (saved == 1) {
        plat::PlaySound(g.sounds->productionBeep);
        showInfoBox("Game Saved Okay", "", 15, 0, 750, 1, 1, 0, 255, 255, 255);
    } else {
        plat::PlaySound(g.sounds->noBeep);
        showInfoBox("Error Saving Game!", "", 18, 0, 1000, 1, 1, 0, 255, 255, 255);
    }
    // The messages ignore clicks; the screen must not answer them afterwards.
    dropStaleGameInput();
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

#include "flow/front_end.h"

#include <cstdint>

#include "flow/about_screen.h"
#include "flow/new_game.h"
#include "flow/year_loop.h"
#include "model/clear_game.h"
#include "model/font_size.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "screens/message_box.h"

Box menuButtonBox(int button) {
    const int left = game().halfXSize - 100;
    const int top = game().halfYSize - 75 + 50 * button;
    return {left, top, left + 223, top + 39};
}

int setMenuFrames(int startGameFrame, int loadGameFrame, int aboutFrame, int quitFrame) {
    menuSelector& menu = *game().menu;
    menu.startGameFrame = startGameFrame;
    menu.loadGameFrame = loadGameFrame;
    menu.aboutFrame = aboutFrame;
    menu.quitFrame = quitFrame;
    return 0;
}

namespace {

// The menu's ticks stop with the menu, however it is left.
class MenuTimer {
public:
    MenuTimer() : timer_(plat::CreateTimer(60)) {}
    ~MenuTimer() { plat::StopTimer(timer_); }
    MenuTimer(const MenuTimer&) = delete;
    MenuTimer& operator=(const MenuTimer&) = delete;
    bool ticked() const {
        return plat::CurrentEventId() == plat::EVENT_TIMERTICK && plat::CurrentEventTimer() == timer_;
    }

private:
    plat::TimerPtr timer_;
};

// The selection follows the pointer's height anywhere across the screen;
// below the last button it stays where it was.
void selectByPointer(menuSelector& menu, int pointerY, int centreY) {
    if (pointerY <= centreY - 25)
        menu.cursorY = centreY - 75;
    else if (pointerY <= centreY + 25)
        menu.cursorY = centreY - 25;
    else if (pointerY <= centreY + 75)
        menu.cursorY = centreY + 25;
    else if (pointerY <= centreY + 125)
        menu.cursorY = centreY + 75;
}

// A notice in the message box over whatever the menu last drew.
void showMenuNotice(const char* text) {
    game().gameText->clearTxt();
    showNotice(text);
}

// Returns true once the saved game is in place.
bool loadTheSavedGame() {
    showMenuNotice("Loading game, please wait ....");
    plat::Delay(350);
    if (loadGame("gameInfo.sav", "players.sav", "territories.sav", "tiles.sav") == 1) return true;
    // loadGame has already sounded the refusal.
    showMenuNotice("There was an error loading the game ....");
    plat::Delay(750);
    return false;
}

// Carries out the selected button. Returns the menu's choice, or -1 when the
// menu goes on.
int activate(menuSelector& menu, int centreY) {
    GameState& g = game();
    plat::PlaySound(g.sounds->productionBeep);
    if (menu.cursorY == centreY - 75) {
        plat::SetMouseVisible(1);
        return kMenuNewGame;
    }
    if (menu.cursorY == centreY - 25) {
        if (!loadTheSavedGame()) return -1;
        plat::SetMouseVisible(1);
        return kMenuGameLoaded;
    }
    if (menu.cursorY == centreY + 25) {
        showReadme("readme.txt");
        return -1;
    }
    plat::SetMouseVisible(1);
    return kMenuQuit;
}

}  // namespace

int mainMenu() {
    GameState& g = game();
    menuSelector& menu = *g.menu;
    const int centreX = g.halfXSize;
    const int centreY = g.halfYSize;
    const std::int64_t opened = plat::Milliseconds();
    // Whatever was clicked or pressed while a game ran, or before the menu
    // showed, was not meant for it.
    plat::DropStaleInput();
    MenuTimer timer;
    menu.cursorY = centreY - 75;
    menu.cursorX = centreX - 100;
    bool stampSounded = false;

    for (;;) {
        plat::Cls();
        menu.drawBackground(centreX, centreY);
        menu.drawMenu(centreX, centreY);
        if (plat::Milliseconds() > opened + 1000) {
            plat::SetAlpha(0.5);
            menu.drawRemake();
            plat::SetAlpha(1.0);
            if (!stampSounded) {
                plat::PlaySound(menu.stampSound);
                stampSounded = true;
            }
        }
        selectByPointer(menu, plat::MouseY(), centreY);
        setMenuFrames(menu.cursorY == centreY - 75 ? 1 : 0, menu.cursorY == centreY - 25 ? 1 : 0,
                      menu.cursorY == centreY + 25 ? 1 : 0, menu.cursorY == centreY + 75 ? 1 : 0);
        plat::Flip(-1);
        // Pointer moves and keys wake the wait too, but only a tick reads
        // them: a frame for each of them would let a burst of moves hold the
        // menu up, one frame after another, before a click is read.
        do {
            plat::WaitForEvent();
        } while (!timer.ticked());

        // Press counts, not held keys: every key-down acts once, however the
        // ticks and the key events interleave. What a tick does not act on
        // is dropped with it.
        const int down = plat::KeyPressCount(plat::KEY_DOWN);
        const int up = plat::KeyPressCount(plat::KEY_UP);
        const int enter = plat::KeyPressCount(plat::KEY_ENTER);
        const int space = plat::KeyPressCount(plat::KEY_SPACE);
        const int right = plat::KeyPressCount(plat::KEY_RIGHT);
        if (down > 0) {
            menu.down(centreY);
        } else if (up > 0) {
            menu.up(centreY);
        } else {
            const bool keyed = enter > 0 || space > 0 || right > 0;
            const bool clicked = !keyed && plat::MousePressCount(1) > 0;
            // A click acts on the button it was made on, even when the
            // pointer got there after the last frame was drawn.
            if (clicked) selectByPointer(menu, plat::MouseY(), centreY);
            if (keyed || clicked) {
                const int choice = activate(menu, centreY);
                if (choice >= 0) return choice;
                // Keys and clicks given while the About pages or a load
                // notice were up were meant for them, not for the menu.
                plat::DropStaleInput();
            }
        }
    }
}

namespace {

// One visit to the menu and whatever game follows it. Returns when the
// player goes back to the menu without a game.
void frontEndOnce(const YearPhases& phases) {
    GameState& g = game();
    setFontSize(32);
    plat::PlaySound(g.sounds->mainMenuMusic, g.menuChannel);
    const int choice = mainMenu();
    plat::ClearKeyboardState();
    if (choice == kMenuNewGame && !newGameSetup()) {
        clearGame();
        return;
    }
    plat::SetChannelPaused(g.menuChannel, 1);
    if (choice == kMenuNewGame || choice == kMenuGameLoaded) playGame(choice, phases);

    plat::SetChannelPaused(g.menuChannel, 1);
    plat::Delay(500);
    plat::EndGraphics();
    plat::EndProgram(0);
}

}  // namespace

[[noreturn]] void startGame(const YearPhases& phases) {
    for (;;) {
        try {
            frontEndOnce(phases);
        } catch (const ReturnToFrontEnd&) {
            // The game has been cleared by whoever left it; the menu starts
            // afresh with plain drawing.
            plat::SetColor(255, 255, 255);
            plat::SetAlpha(1.0);
        }
    }
}

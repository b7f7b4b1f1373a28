#pragma once
// The Save and Quit controls that every game screen shares: the two words in
// the status panel, the Q and S keys, the quit question answered by typing,
// and saving the game.

#include <functional>

#include "platform/platform.h"
#include "screens/buttons.h"

struct Frame;

// The question a game screen asks before it ends the game.
inline constexpr const char* kQuitQuestion = "Are you sure you want to quit (y/n)?: ";

// What the screen contributes while its quit question waits.
struct QuitQuestionScreen {
    // One pass of the question: the screen's frame with the message box, flipped.
    std::function<void()> drawWithQuestion;
    // Drawn once the question is answered, before anything else happens
    // (the claiming screen's frame without the box); may be empty.
    std::function<void()> drawAfterAnswer;
    // The music that stops when the player quits.
    plat::ChannelPtr musicChannel;
};

// The question over a game frame: each pass draws `frame` with the message
// box. A screen with a bottom panel of its own passes drawPanel, which is
// drawn over the frame before the flip.
QuitQuestionScreen quitQuestionOver(const Frame& frame, plat::ChannelPtr musicChannel,
                                    std::function<void()> drawPanel = {});

// The Save and the Quit word of the status panel.
inline constexpr Box kSaveBox{650, 110, 685, 130};
inline constexpr Box kQuitBox{760, 110, 790, 130};

// Inside the Save or the Quit word (edges included).
bool pointerOnSave(int x, int y);
bool pointerOnQuit(int x, int y);
// For the hand pointer: over either word.
bool pointerOnSaveOrQuit(int x, int y);

// A pass of a game screen acts on a press, or on Q or S held.
bool quitKeyHeld();
bool saveKeyHeld();

// Call on a pass with a press or Q or S held, once the screen has shown the
// system pointer, dropped the hand and found none of its own buttons hit. Quit wins over Save: the pointer on Quit or Q held asks the
// quit question; else the pointer on Save or S held saves the game. Returns 1
// when it did either and the screen goes on, 0 when nothing was meant. A
// confirmed quit ends the game and does not return.
int saveQuitControls(const QuitQuestionScreen& screen);

// The claiming screen's Quit: call on a press that is no map click, with
// whether Q was held when the press was read. Returns 1 when the question was
// asked and answered "N", 0 when nothing was meant.
int claimingQuitControl(const QuitQuestionScreen& screen, bool quitKeyWasHeld);

// Asks "Are you sure you want to quit (y/n)?: " until Y or N is typed. On N
// returns 0; on Y stops the screen's music, clears the game and leaves for the
// main menu.
int askToQuit(const QuitQuestionScreen& screen);

// Saves to the four save files with its messages. Returns saveGame's result.
int saveTheGame();

#pragma once
// The front end: the main menu over its cover picture, Load Game, the About
// pages (about_screen.h), and the loop that leads from a menu choice into a
// game and back to the menu when the game ends (screens/leave_game.h).

#include "flow/year_loop.h"
#include "screens/buttons.h"
#include "screens/leave_game.h"

// What the main menu hands back.
constexpr int kMenuNewGame = 0;
constexpr int kMenuGameLoaded = 1;
constexpr int kMenuQuit = 2;

// The menu's four buttons, top to bottom, and where each is clicked.
enum MenuButton { kStartGameButton, kLoadGameButton, kAboutButton, kQuitButton };
Box menuButtonBox(int button);

// The front-end flow: the menu music, the main menu, a new or loaded game,
// and again the menu once that game ends. Leaves only by ending the program.
// The games run the year phases given.
[[noreturn]] void startGame(const YearPhases& phases = {});

// Runs the main menu until a choice is made: kMenuNewGame, kMenuGameLoaded
// (the saved game is in place) or kMenuQuit.
int mainMenu();

// The frames of the four buttons: 1 for the selected one, else 0.
int setMenuFrames(int startGameFrame, int loadGameFrame, int aboutFrame, int quitFrame);

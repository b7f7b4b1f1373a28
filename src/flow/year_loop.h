#pragma once
// The year loop that runs a game phase by phase, the victory check after each
// Conquest phase, and the yearly rotation of the turn order.

#include <memory>

class Tplayer;

// Runs the game that is set up (loaded 0) or has just been loaded (loaded 1)
// until Escape between two phases, a confirmed Quit or a victory; then clears
// it and leaves for the main menu. Never returns.
[[noreturn]] void playGame(int loaded);

// Returns 0 when nobody has won this year; a winner gets the victory
// sequence, after which the game ends and this does not return.
int checkVictory();
// The decision alone: the winner this year, or nullptr. Leaves the leading
// candidate in `victory`.
std::shared_ptr<Tplayer> findVictor();

// Without a computer player everybody moves one place on in the turn order.
int rotatePlayerOrder();

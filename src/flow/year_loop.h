#pragma once
// The year loop that runs a game phase by phase, the victory check after each
// Conquest phase, clearing a finished game, and the turn order the phases
// share.

#include <functional>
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

// Empties the game: message lines, settings, and every player, territory,
// tile and boat-move counter, along with the grid and array cells that held
// them.
int clearGame();

// Without a computer player everybody moves one place on in the turn order.
int rotatePlayerOrder();

// Gives each alive player a turn, in turn order. The number of places is
// taken when the phase starts; a player eliminated during the phase gets no
// later turn.
void forEachTurn(const std::function<void(const std::shared_ptr<Tplayer>&)>& turn);
// The same for the alive human players only.
void forEachHumanTurn(const std::function<void(const std::shared_ptr<Tplayer>&)>& turn);

#pragma once
// Saving the game in progress to four comma-separated text files and reading
// it back: "gameInfo.sav", "players.sav", "territories.sav" and "tiles.sav",
// one record a line, CR LF line ends.

#include <string>

// Writes all four files under temporary names first, checking every write
// and close, and only then puts them in place of the old ones, so a failed
// save leaves the previous save whole. 1 when saved; 0 after a failure, with
// the "no" beep played.
int saveGame(const std::string& gameInfoPath, const std::string& playersPath,
             const std::string& territoriesPath, const std::string& tilesPath);

// Reads and checks all four files before it changes anything: 1 when the
// game was loaded; 0 when a file is missing or not what saveGame writes, with
// the "no" beep played and the game state untouched. Expects the player,
// territory, tile and boat-move lists to be empty, as in the main menu.
int loadGame(const std::string& gameInfoPath, const std::string& playersPath,
             const std::string& territoriesPath, const std::string& tilesPath);

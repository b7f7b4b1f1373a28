#pragma once
// A small board for tests, built the way a map file is loaded: one string per
// row, "0" for water, any other character a territory. Rows shorter than 40
// and missing rows are filled with water here (unlike a map file), so a
// fixture only spells out the corner it needs.

#include <string>
#include <vector>

// Fills tileGrid and tileList (and boatMoveGrid for water), numbers the
// territories in reading order and creates them in territories[]. Returns the
// number of territories.
int buildBoard(const std::vector<std::string>& rows);

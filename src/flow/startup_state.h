#pragma once
// The part of start-up that builds the game's state, before the display is
// opened.

#include <string>
#include <vector>

// The files the main module registers, in its order (one name twice).
const std::vector<std::string>& mainModuleEmbeddedNames();
// Registers them; returns how many the build lacks.
int registerMainModuleFiles();

// Registers the main module's files, initialises the types module, seeds the
// random numbers from the system's clock and creates every global, the seven
// music channels included. Opening the display and the font come after it.
void startUpState();

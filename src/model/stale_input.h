#pragma once
// Where a screen of a game begins to wait for the player.

#include "platform/platform.h"

// Starts the wait from a clean slate (plat::DropStaleInput): presses, keys and
// typed characters given before the screen showed are dropped. Escape alone
// stays counted, since a game reads it between phases however long ago it was
// pressed.
inline void dropStaleGameInput() { plat::DropStaleInput({plat::KEY_ESCAPE}); }

#pragma once
// The body of both programs.

// Builds the game's state, opens the display (depth 0: a window; otherwise
// the full screen), selects alpha blending and the display font, and enters
// the front end. Ends the program when the display cannot be opened.
[[noreturn]] void startUp(int displayDepth);

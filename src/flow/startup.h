#pragma once
// The body of both programs.

// Builds the game's state, opens the display (depth 0: a window; otherwise
// the full screen), selects alpha blending and the display font, and enters
// the front end. Ends the program when the display cannot be opened.
[[noreturn]] void startUp(int displayDepth);

// Opens the 800 by 600 display with alpha blending and the display font at
// 32 pixels, as every screen expects to find them. False when it cannot.
bool openGameDisplay(int displayDepth);

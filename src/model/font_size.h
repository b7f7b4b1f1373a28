#pragma once
// The display font at one of the sizes the screens use (18, 22, 32, 64).

// Loads the display font at `size` pixels into game().gameFont and makes it
// current. Every screen expects 32 to be current between frames.
int setFontSize(int size);

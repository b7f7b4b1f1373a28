#pragma once
// The hand pointer over a screen's active buttons and answers. On a frame the
// renderer flips, gameText.showMouseHand asks it to draw the hand; a screen
// that finishes its frames itself draws the hand with drawHandIf.

// Without a press: the hand on (system pointer hidden) over something
// active, off (system pointer shown) elsewhere.
void showHandIf(bool overActive);
// On every press, before the screen acts: the system pointer back, the hand
// off.
void handOff();
// For a frame the screen finishes itself: the hand image at the pointer,
// drawn last, with the system pointer hidden while over something active;
// otherwise the system pointer shown.
void drawHandIf(bool overActive);

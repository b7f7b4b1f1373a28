#pragma once
// The frame renderer's two entry points in their numeric form: drawScreen
// says in fourteen ints what a Frame (frame.h) says by name, and showInfoBox
// what showMessage (message_box.h) says with its options. New screens use
// the named forms.

#include <string>

// Paints a frame from scratch: map layers, HUD, optionally the turn-order
// column and status panel, the message lines with a black outline, the
// Production or Development panel, the message box, the blinking highlight of
// one territory and the hand pointer; flips when flip is 1. Every flag is on
// only when it equals 1. Leaves the colour white and the font at 32 pixels.
int drawScreen(int flip, int showText, int highlight, int highlightIndex, int textX, int textY, int r, int g, int b,
               int infoBox, int showPanel, int panelPlayer, int production, int development);

// Shows text (and text2 below it, plain) in the message box for delayMs
// milliseconds, over a frame with the message lines in (r, g, b) and the
// status panel. With clearAfter 1 the box texts are emptied afterwards;
// otherwise every later frame with the box shows them again.
int showInfoBox(const std::string& text, const std::string& text2, int length, int length2, int delayMs, int flip,
                int clearAfter, int production, int r, int g, int b);

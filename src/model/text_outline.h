#pragma once
// A text with a one-pixel black outline, for the screens' own texts.

#include <string>

#include "model/rgb.h"

// Draws `text` in black one pixel left, right, above and below (x, y), then
// sets the colour to (r, g, b) and returns. The caller draws the text at
// (x, y) itself right after; the colour stays (r, g, b).
int drawTextOutline(const std::string& text, int x, int y, int r, int g, int b);

// The outline and the text itself in `colour`, which stays the drawing
// colour afterwards.
void drawOutlinedText(const std::string& text, int x, int y, Rgb colour);

#pragma once
// The centred message box: its two texts, drawing it, and a message shown in
// it for a while over a game frame.

#include <string>

#include "model/rgb.h"

// A length that centres a text as its own character count.
inline constexpr int kTextLength = -1;

// Puts the texts in the box. Each length centres its text (3.5 pixels a
// unit); kTextLength takes the text's character count.
void setMessageBox(const std::string& text, const std::string& text2 = "", int length = kTextLength,
                   int length2 = kTextLength);
// Empties both texts and their lengths.
void clearMessageBox();

// Draws the box with its texts around (cx, cy) over whatever the frame holds:
// nearly opaque, the texts at 18 pixels; then opaque again at 32 pixels.
void drawMessageBox(int cx, int cy);

// The box alone in the middle of the screen over the frame as it stands,
// flipped: the menus' notices.
void showNotice(const std::string& text, const std::string& text2 = "");

struct MessageOptions {
    int length = kTextLength;
    std::string text2 = "";
    int length2 = kTextLength;
    // The message lines drawn with the box, and their colour.
    Rgb colour = kWhite;
    bool productionPanel = false;
    bool flip = true;
    // Leave the texts in the box afterwards, so that every later frame with
    // the box shows them again.
    bool keep = false;
};

// Shows text in the message box over a frame with the message lines and the
// status panel, then waits delayMs without reading input; what was given
// meanwhile is dropped.
void showMessage(const std::string& text, int delayMs, const MessageOptions& options = {});

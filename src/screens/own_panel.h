#pragma once
// The bottom panel a screen draws itself over an unflipped frame (the
// Shipment and Conquest turns, the trading screens, the attack planning, the
// allies' choice): the panel's background tinted, a title and the labels of
// the screen's buttons, outlined.
//
//     Frame frame = playerFrame(player);
//     frame.flip = false;
//     frame.messageLines = false;
//     frame.draw();
//     drawOwnPanel({.title = "Shipment", .x = 282, .y = 485, .tint = colour, .colour = colour}, buttons);
//     drawHandIf(buttons.over(x, y) || pointerOnSaveOrQuit(x, y));
//     plat::Flip(-1);

#include <functional>
#include <string>

#include "model/rgb.h"
#include "screens/buttons.h"

struct Frame;

struct OwnPanel {
    std::string title = "";
    // The title's top-left corner.
    int x = 0;
    int y = 0;
    // The background's tint (black on the trading screens).
    Rgb tint = kWhite;
    // The title's colour and the labels' unless a button has its own.
    Rgb colour = kWhite;
    // The display font's size for the title and the labels.
    int fontSize = 22;
    // Pictures the labels stand on (the strength banners, the allies'
    // icons): drawn after the title and before the labels, untinted, at the
    // panel's font size.
    std::function<void()> beneath = {};
};

// Draws the panel and the active buttons' labels, then leaves the colour
// white and the font at 32 pixels, as every frame expects them.
void drawOwnPanel(const OwnPanel& panel, const Buttons& buttons);

// What ownPanelPass returns when the pass had no input to act on.
inline constexpr int kNoPress = -2;

// One pass of such a screen: `frame` (drawn unflipped) with the panel over
// it, then the input. Without a press (nor, on a screen with Save and Quit,
// Q or S held) the hand shows over an active button (or over the Save and
// Quit words), the frame is flipped and the result is kNoPress. Otherwise the
// hand goes off and the result is the button under the pointer, or
// kNoButton; the frame is left unflipped for the screen to finish.
int ownPanelPass(const Frame& frame, const OwnPanel& panel, const Buttons& buttons, bool saveAndQuit = false);

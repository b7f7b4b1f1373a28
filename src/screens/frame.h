#pragma once
// What one game frame shows, named part by part. Every game screen draws its
// frames through here (or through drawScreen, which says the same in
// fourteen numbers):
//
//     Frame frame = playerFrame(player);
//     frame.textX = game().halfXSize - 200;
//     frame.draw();
//
// or, for a one-off, Frame{.flip = false, .messageLines = false}.draw().
// Designated initialisers follow the order of the fields below.

#include "model/rgb.h"

class Tplayer;

// The panel under the map, besides the message lines.
enum class BottomPanel { None, Production, Development };

inline constexpr int kNoTerritory = -1;
inline constexpr int kNoPlayer = -1;

struct Frame {
    // Present the frame at the end. Off: the caller draws more and flips.
    bool flip = true;
    // The six message lines and the Yes/No labels, with a black outline,
    // shifted by (textX, textY) from their places in the bottom panel.
    bool messageLines = true;
    int textX = 0;
    int textY = 0;
    // The message lines' colour, and the bottom panel's tint.
    Rgb colour = kWhite;
    // The territory whose highlight blinks, or kNoTerritory.
    int highlight = kNoTerritory;
    // The message box with the texts it holds.
    bool messageBox = false;
    // The turn-order column and the status panel, for panelPlayer's stock
    // (kNoPlayer: the key without counts).
    bool statusPanel = true;
    int panelPlayer = kNoPlayer;
    BottomPanel bottomPanel = BottomPanel::None;

    // Paints the frame from scratch: the map layers, the HUD, then the parts
    // above, the hand pointer when gameText.showMouseHand is 1, and the flip.
    // Leaves the colour white and the font at 32 pixels.
    void draw() const;
};

// The colour a player's texts are drawn in.
Rgb colourOf(const Tplayer& player);

// A frame of the player's turn: message lines in the player's colour and the
// player's status panel.
Frame playerFrame(const Tplayer& player);

// The Production and Development panels show the player's stock.
void showStockInPanel(const Tplayer& player);

#pragma once
// What a pass of a game screen's loop reads once it has drawn its frame.

struct ScreenInput {
    // A left-button press since the last pass.
    bool pressed = false;
    // Q or S held down at this moment.
    bool quitKey = false;
    bool saveKey = false;
    // The pointer.
    int x = 0;
    int y = 0;

    // The screens with Save and Quit act on a press, and on Q or S held.
    bool acts() const { return pressed || quitKey || saveKey; }
};

// Reads the press count (clearing it), the two keys and the pointer.
ScreenInput readScreenInput();

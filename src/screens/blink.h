#pragma once
// The blink of a highlighted territory: gameInfo.frame toggles between 0 and
// 1 at a screen's pace, and the frame renderer draws the highlight with it.

#include <cstdint>
#include <functional>

// A human player's screens blink every 150 ms, the computer's choices every
// 100 ms.
inline constexpr int kHumanBlinkMs = 150;
inline constexpr int kComputerBlinkMs = 100;
// How long the computer shows a placement it has chosen.
inline constexpr int kComputerShowsChoiceMs = 1500;

class Blink {
public:
    // The interval is counted from now.
    explicit Blink(int intervalMs);
    // Toggles the blink frame once more than the interval has passed since
    // the last toggle; true when it did.
    bool tick();

private:
    int intervalMs_;
    std::int64_t lastToggle_;
};

// Draws frame after frame for durationMs while the blink runs at intervalMs:
// each pass toggles when due, then calls drawFrame.
void blinkFor(int durationMs, int intervalMs, const std::function<void()>& drawFrame);

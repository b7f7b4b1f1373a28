/*
 * Toggles the shared gameInfo.frame between 0 and 1 on the layer's clock, and runs a timed redraw
 * loop that calls the toggle before each frame.
 */
#include "screens/blink.h"

#include "model/game_state.h"

Blink::Blink(int intervalMs) : intervalMs_(intervalMs), lastToggle_(plat::Milliseconds()) {}

bool Blink::tick() {
    // Strictly more than the interval must pass: with 150 ms, a toggle comes 151 ms after the last
    // one at the earliest.
    if (plat::Milliseconds() - lastToggle_ <= intervalMs_) return false;
    TgameInfo& info = *game().gameInfo;
    info.frame = 1 - info.frame;
    lastToggle_ = plat::Milliseconds();
    return true;
}

void blinkFor(int durationMs, int intervalMs, const std::function<void()>& drawFrame) {
    const std::int64_t start = plat::Milliseconds();
    Blink blink(intervalMs);
    while (plat::Milliseconds() - start < durationMs) {
        blink.tick();
        drawFrame();
    }
}

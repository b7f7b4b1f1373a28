#pragma once
// The headless backend's controls, for tests and tools: a virtual clock, a
// scripted input queue, a hook at every Flip, the frame buffer and the log of
// sounds. The game never includes this file.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat::headless {

// Initialises the layer on the headless backend (once) and resets it.
void InitHeadless();
// A fresh start for one test: clock at 0, no scripted input, input state and
// sound log cleared, timers stopped, no flip hook, frame count 0, random seed
// back to its default, display closed, drawing state white and opaque.
void Reset();

std::int64_t Now();
void AdvanceTime(std::int64_t ms);
// Flips since Reset().
int FrameNumber();

// When a scripted action happens: at a virtual time, at a frame number (once
// that many flips have been made) or at once (the next Poll).
struct When {
    std::int64_t time = -1;
    int frame = -1;
    static When Immediately() { return {}; }
    static When AtTime(std::int64_t t) { return {t, -1}; }
    static When AtFrame(int f) { return {-1, f}; }
};

void MovePointer(int x, int y, When when = {});
void MouseButton(bool down, When when = {});
// Moves the pointer, then presses and releases the left button.
void Click(int x, int y, When when = {});
void KeyDown(int key, When when = {});
void KeyUp(int key, When when = {});
// Key down, then up.
void TapKey(int key, When when = {});
void TypeChar(int c, When when = {});
void TypeText(const std::string& text, When when = {});
void CloseWindow(When when = {});
// The window as a window system without a compositor treats it: hiding it
// (minimised, or covered by another window) drops its picture, and showing
// it again tells the program, which must give the picture back.
void HideWindow(When when = {});
void ShowWindow(When when = {});
// Scripted actions not yet delivered.
int PendingInput();

// Called at the end of every Flip (after the frame is complete and the clock
// has advanced), with the frame number.
void OnFlip(std::function<void(int frame)> hook);

// Safety net for screen tests: past this virtual time or frame count, Flip,
// Delay and WaitForEvent throw Stuck. WaitForEvent also throws when nothing
// could ever arrive.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void SetLimits(std::int64_t maxTimeMs, int maxFrames);

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
// The frame as drawn so far, flipped or not.
Rgba Pixel(int x, int y);
bool SaveFrame(const std::string& pngPath);
// A pixel of what the window shows: the frame last presented, or black while
// the window has lost its picture. (A look at an unflipped frame with Pixel
// or SaveFrame draws it into the same buffer.)
Rgba WindowPixel(int x, int y);
// The virtual times at which the window got its picture back without a new
// frame being presented.
const std::vector<std::int64_t>& PictureShownAgainAt();

struct SoundEvent {
    enum Action { Play, Pause };
    std::int64_t time;
    std::string sound;  // the embedded name or path it was loaded from
    int channel;        // index in allocation order, -1 for a fresh channel
    Action action;
};
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();
int ChannelIndex(const ChannelPtr& channel);

// Frames nobody reads need not be drawn: with drawing off, Cls, DrawImage and
// DrawText do nothing, while Flip still advances the clock and calls the
// hook, so a scripted game runs in a fraction of the time. Reset() turns
// drawing back on; a test that reads pixels leaves it on.
void SetDrawing(bool on);

// Screens that draw their own texts (a title, the labels of their own
// panel) are known by them: with recording on, every text drawn is noted
// with its top-left corner and colour, drawing on or off. DrawnTexts are
// those of the frame last flipped, in drawing order; FrameShowsText tells
// whether it drew `text`. Reset() turns recording off.
struct DrawnText {
    std::string text;
    int x, y;
    std::uint8_t r, g, b;
};
void RecordTexts(bool on);
const std::vector<DrawnText>& DrawnTexts();
bool FrameShowsText(const std::string& text);

// Counters for benchmarks: images decoded and fonts loaded since Reset().
int ImagesDecoded();
int FontsLoaded();
// Flips since Reset() whose frame had to be drawn: a frame made of the same
// drawing calls as the one already in the frame buffer is not drawn again.
int FramesDrawn();

}  // namespace plat::headless

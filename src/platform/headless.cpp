// The headless backend's controls for tests and tools.
#include <SDL_image.h>

#include <algorithm>

#include "platform/internal.h"

namespace plat {
namespace detail {
void clearImageCache();
void clearFontCache();
}  // namespace detail

namespace headless {

using detail::S;
using detail::ScriptedInput;

// Starts the layer on the headless backend, then clears whatever a previous use left behind.
void InitHeadless() {
    Init(Backend::Headless);
    Reset();
}

// Timers stop and the display closes before the fields are cleared. It ends by setting a fixed
// random seed, so each test sees the same sequence.
void Reset() {
    detail::State& s = S();
    detail::stopAllTimers();
    detail::closeDisplay();
    detail::resetInput();
    detail::resetEvents();
    detail::resetDrawingState();
    detail::resetAudio();
    s.virtualNow = 0;
    s.frameNumber = 0;
    s.flipHook = nullptr;
    // -1 means there is no limit.
    s.maxTime = -1;
    s.maxFrames = -1;
    s.soundLog.clear();
    s.imagesDecoded = 0;
    s.fontsLoaded = 0;
    s.drawingOff = false;
    s.recordingTexts = false;
    s.textsDrawing.clear();
    s.textsFlipped.clear();
    s.framesDrawn = 0;
    s.presented = false;
    s.showAgainDue = false;
    s.windowPictureLost = false;
    s.shownAgainAt.clear();
    SeedRandom(4660);
}

std::int64_t Now() { return S().virtualNow; }
void AdvanceTime(std::int64_t ms) { S().virtualNow += ms; }
int FrameNumber() { return S().frameNumber; }

namespace {
// Appends to the script queue, so entries made by one call keep their order in it.
void script(ScriptedInput::Kind kind, int a, int b, When when) { S().script.push_back({kind, a, b, when}); }
}  // namespace

void MovePointer(int x, int y, When when) { script(ScriptedInput::Move, x, y, when); }
void MouseButton(bool down, When when) { script(ScriptedInput::Button, down ? 1 : 0, 0, when); }
// Adds three entries with the same When: move, press, release.
void Click(int x, int y, When when) {
    MovePointer(x, y, when);
    MouseButton(true, when);
    MouseButton(false, when);
}
void KeyDown(int key, When when) { script(ScriptedInput::KeyDown, key, 0, when); }
void KeyUp(int key, When when) { script(ScriptedInput::KeyUp, key, 0, when); }
void TapKey(int key, When when) {
    KeyDown(key, when);
    KeyUp(key, when);
}
void TypeChar(int c, When when) { script(ScriptedInput::Char, c, 0, when); }
void TypeText(const std::string& text, When when) {
    // One Char entry per byte, so a multi-byte UTF-8 character becomes several entries.
    for (unsigned char c : text) TypeChar(c, when);
}
void CloseWindow(When when) { script(ScriptedInput::Close, 0, 0, when); }
void HideWindow(When when) { script(ScriptedInput::HideWindow, 0, 0, when); }
void ShowWindow(When when) { script(ScriptedInput::ShowWindow, 0, 0, when); }
int PendingInput() { return static_cast<int>(S().script.size()); }

void OnFlip(std::function<void(int)> hook) { S().flipHook = std::move(hook); }

// Stored inverted, so a false drawingOff means drawing is on.
void SetDrawing(bool on) { S().drawingOff = !on; }

// Turning recording either way clears both lists of recorded texts.
void RecordTexts(bool on) {
    S().recordingTexts = on;
    S().textsDrawing.clear();
    S().textsFlipped.clear();
}

const std::vector<DrawnText>& DrawnTexts() { return S().textsFlipped; }

bool FrameShowsText(const std::string& text) {
    const auto& texts = S().textsFlipped;
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
}

void SetLimits(std::int64_t maxTimeMs, int maxFrames) {
    S().maxTime = maxTimeMs;
    S().maxFrames = maxFrames;
}

namespace {
// Reads a 32-bit pixel straight from the frame surface, with alpha in the top byte. Outside the
// surface, or with no surface, it gives all zeros.
Rgba bufferPixel(int x, int y) {
    SDL_Surface* f = S().frameSurface;
    if (!f || x < 0 || y < 0 || x >= f->w || y >= f->h) return {0, 0, 0, 0};
    const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(f->pixels) + y * f->pitch + x * 4);
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}
}  // namespace

// Draws the pending calls first, so the pixel includes a frame that has not been flipped yet.
Rgba Pixel(int x, int y) {
    detail::drawPending();
    return bufferPixel(x, y);
}

// Reads the buffer without drawing pending calls. While the window's picture is lost, it reports
// opaque black.
Rgba WindowPixel(int x, int y) {
    if (S().windowPictureLost) return {0, 0, 0, 255};
    return bufferPixel(x, y);
}

const std::vector<std::int64_t>& PictureShownAgainAt() { return S().shownAgainAt; }

// Draws the pending calls first, like Pixel. Returns false with no surface or when saving fails.
bool SaveFrame(const std::string& pngPath) {
    detail::drawPending();
    SDL_Surface* f = S().frameSurface;
    if (!f) return false;
    return IMG_SavePNG(f, pngPath.c_str()) == 0;
}

const std::vector<SoundEvent>& SoundLog() { return S().soundLog; }
void ClearSoundLog() { S().soundLog.clear(); }
int ImagesDecoded() { return S().imagesDecoded; }
int FontsLoaded() { return S().fontsLoaded; }
int FramesDrawn() { return S().framesDrawn; }

}  // namespace headless
}  // namespace plat

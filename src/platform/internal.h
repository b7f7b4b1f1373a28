#pragma once
// State shared by the platform layer's own files. Nothing outside
// src/platform includes this.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace plat::detail {

struct ScriptedInput {
    enum Kind { Move, Button, KeyDown, KeyUp, Char, Close, HideWindow, ShowWindow };
    Kind kind;
    int a = 0, b = 0;
    headless::When when;
};

struct QueuedEvent {
    int id;
    std::weak_ptr<Timer> timer;
};

// How a drawing call paints: the colour, opacity and blend current at the call.
struct Paint {
    std::uint8_t r = 255, g = 255, b = 255;
    double alpha = 1.0;
    int blend = ALPHABLEND;
    bool operator==(const Paint&) const = default;
};

// One drawing call of a frame, kept until the frame is shown.
struct DrawCall {
    enum Kind : std::uint8_t { Clear, Picture, Text };
    Kind kind = Clear;
    Paint paint;
    float x = 0, y = 0;
    int frame = 0;
    ImagePtr image;
    FontPtr font;
    std::uint32_t textStart = 0, textLength = 0;  // in the list's texts
    bool operator==(const DrawCall&) const = default;
};

// The drawing calls of a frame in their order, with their texts. Images and
// fonts never change once loaded, so two equal lists that begin with a clear
// make the same picture.
struct DrawList {
    std::vector<DrawCall> calls;
    std::string texts;
    bool startsWithClear() const { return !calls.empty() && calls.front().kind == DrawCall::Clear; }
    void clear() {
        calls.clear();
        texts.clear();
    }
    bool operator==(const DrawList&) const = default;
};

struct State {
    bool initialised = false;
    Backend backend = Backend::Sdl;

    // display
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;      // the 800x600 frame (SDL backend)
    SDL_Surface* frameSurface = nullptr;  // the frame buffer (headless)
    int frameWidth = 800, frameHeight = 600;
    bool fullscreen = false;
    unsigned rendererGeneration = 0;
    std::string lastError;
    std::string appTitle = "velmaran";

    // drawing state
    std::uint8_t r = 255, g = 255, b = 255;
    double alpha = 1.0;
    int blend = ALPHABLEND;
    FontPtr font;

    // the frame: calls made since the frame was last brought up to date, the
    // calls it has been drawn with since its last clear, and whether the
    // window was last given the frame as it stands
    DrawList pending;
    DrawList drawn;
    // the first keptCalls calls of drawn, drawn into a picture of their own
    SDL_Texture* keptBeginning = nullptr;
    std::size_t keptCalls = 0;
    bool presented = false;
    // The window system has dropped what the window showed (shown again,
    // exposed, restored or resized) and the picture is due again.
    bool showAgainDue = false;
    int framesDrawn = 0;

    // pacing
    std::int64_t nextDue = -1;
    int dueRemainder = 0;
    bool vsync = false;  // presenting waits for the display's vertical blank

    // time
    std::int64_t virtualNow = 0;
    std::uint64_t startTicks = 0;

    // input
    int mouseX = 0, mouseY = 0;
    bool mouseDown[4] = {};
    int mousePresses[4] = {};
    bool keyDown[KEY_COUNT] = {};
    int keyPresses[KEY_COUNT] = {};
    std::deque<int> typed;
    bool mouseVisible = true;
    bool terminateRequested = false;

    // events and timers
    std::deque<QueuedEvent> events;
    int currentEvent = EVENT_NONE;
    std::weak_ptr<Timer> currentTimer;
    std::vector<std::weak_ptr<Timer>> timers;

    // headless
    std::vector<ScriptedInput> script;
    std::function<void(int)> flipHook;
    int frameNumber = 0;
    std::int64_t maxTime = -1;
    int maxFrames = -1;
    std::vector<headless::SoundEvent> soundLog;
    int imagesDecoded = 0;
    int fontsLoaded = 0;
    bool drawingOff = false;
    // The window as the player would see it: its picture lost while hidden,
    // and the virtual times it was given its picture again (headless).
    bool windowPictureLost = false;
    std::vector<std::int64_t> shownAgainAt;
    // The texts drawn, when a test asks for them: those of the frame being
    // drawn, and those of the frame last flipped.
    bool recordingTexts = false;
    std::vector<headless::DrawnText> textsDrawing;
    std::vector<headless::DrawnText> textsFlipped;
};

State& S();
bool headlessMode();
// A headless run told to skip drawing: Cls, DrawImage and DrawText do nothing.
bool drawingSkipped();

// Time
std::int64_t now();
void checkLimits();

// Input (input.cpp)
void applyInputEvent(const SDL_Event& e);
void deliverDueScript();
void pushEvent(int id, const std::shared_ptr<Timer>& timer = nullptr);
void resetInput();
void stopAllTimers();
void resetEvents();

// Display (display.cpp)
void frameToWindow(int wx, int wy, int& fx, int& fy);
void windowFromFrame(int fx, int fy, int& wx, int& wy);
void closeDisplay();
// Gives the window the picture last presented again, when the window system
// has dropped it and the frame buffer still holds it.
void showPictureAgainIfDue();
// Takes in the window system's events until the clock reaches `until`,
// answering the window's needs meanwhile.
void waitUntil(std::int64_t until);
void resetDrawingState();
void clearNow();

// Drawing calls wait in the frame's list until it is shown (frame_record.cpp)
void recordClear();
void recordImage(const ImagePtr& image, float x, float y, int frame);
void recordText(const FontPtr& font, const std::string& text, float x, float y);
// Draws the waiting calls now, for a look at the frame before it is shown.
void drawPending();
// At a flip: draws the waiting calls unless they make the very frame the
// frame buffer holds already.
void settleFrame();
// The frame buffer's content is lost or no longer known.
void forgetDrawnFrame();

// Carrying out a drawing call (images.cpp, fonts.cpp)
void drawTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, const Paint& paint);
void drawImageNow(const DrawCall& call);
void drawTextNow(const DrawCall& call, const char* text, std::size_t length);

// Files (files.cpp)
// The bytes of a file: an embedded one where it lies, one on disk read into
// `owned`. When there is none it says so on stderr, naming the file as `what`
// ("image"), and gives false.
bool fileBytes(const std::string& url, const char* what, std::vector<unsigned char>& owned,
               const unsigned char*& data, std::size_t& size);

// Audio (audio.cpp)
void initAudio();
void resetAudio();
void shutdownAudio();

}  // namespace plat::detail

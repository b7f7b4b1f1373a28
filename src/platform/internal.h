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
    enum Kind { Move, Button, KeyDown, KeyUp, Char, Close };
    Kind kind;
    int a = 0, b = 0;
    headless::When when;
};

struct QueuedEvent {
    int id;
    std::weak_ptr<Timer> timer;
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

    // pacing
    std::int64_t nextDue = -1;
    int dueRemainder = 0;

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
void resetDrawingState();

// Audio (audio.cpp)
void initAudio();
void resetAudio();
void shutdownAudio();

}  // namespace plat::detail

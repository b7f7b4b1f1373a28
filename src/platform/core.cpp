// Initialisation, time and the end of the program.
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/internal.h"

namespace plat {
namespace detail {

State& S() {
    static State state;
    return state;
}

bool headlessMode() { return S().backend == Backend::Headless; }
bool drawingSkipped() { return S().drawingOff && headlessMode(); }

std::int64_t now() {
    State& s = S();
    if (headlessMode()) return s.virtualNow;
    return static_cast<std::int64_t>(SDL_GetTicks64() - s.startTicks);
}

void checkLimits() {
    State& s = S();
    if (!headlessMode()) return;
    if (s.maxTime >= 0 && s.virtualNow > s.maxTime)
        throw headless::Stuck("virtual time limit passed at " + std::to_string(s.virtualNow) + " ms");
    if (s.maxFrames >= 0 && s.frameNumber > s.maxFrames)
        throw headless::Stuck("frame limit passed at frame " + std::to_string(s.frameNumber));
}

}  // namespace detail

using namespace detail;

void Init(Backend backend) {
    State& s = S();
    if (s.initialised) return;
    s.initialised = true;
    s.backend = backend;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (backend == Backend::Sdl) {
        SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
        if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
            std::fprintf(stderr, "velmaran: cannot start SDL: %s\n", SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    s.startTicks = SDL_GetTicks64();
    initAudio();
}

Backend CurrentBackend() { return S().backend; }

// A screen that shows a message for a while must still answer the window
// system meanwhile, so a delay takes in its events as they come; what they
// change is read by the screen afterwards, as if they came after the delay.
void Delay(int ms) {
    if (ms < 0) ms = 0;
    if (!S().initialised) {
        SDL_Delay(static_cast<Uint32>(ms));
        return;
    }
    waitUntil(now() + ms);
    checkLimits();
}

std::int64_t Milliseconds() { return now(); }

std::int64_t SystemMilliseconds() {
    if (headlessMode()) return S().virtualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void EndProgram(int code) {
    if (headlessMode()) throw ProgramEnded(code);
    EndGraphics();
    shutdownAudio();  // the decoder thread stops before SDL goes away
    SDL_Quit();
    std::exit(code);
}

}  // namespace plat

// Input, events and timers. The SDL backend reads SDL's events; the headless
// backend delivers the scripted input when its time or frame comes. Both
// feed the same state, so the game reads them the same way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/internal.h"

namespace plat {

namespace detail {
namespace {
void removeSdlTimer(Timer& timer);
}
}  // namespace detail

class Timer {
public:
    ~Timer() { detail::removeSdlTimer(*this); }
    int periodMs = 16;
    bool running = true;
    std::int64_t nextTick = 0;   // headless
    // SDL backend: SDL's timer and the number its thread knows this one by.
    SDL_TimerID sdlTimer = 0;
    int number = 0;
    bool tickInSdlQueue = false;  // guarded by tickerLock()
};

namespace detail {

namespace {

// SDL runs a timer's callback on a thread of its own, and removing the timer
// does not wait for a callback already running. So the callback never holds
// the Timer itself: it knows the timer by number and looks it up under a lock
// that removing the timer takes too. Once a timer has left this table, no
// callback can reach it.
std::mutex& tickerLock() {
    static std::mutex lock;
    return lock;
}
std::map<int, Timer*>& tickers() {
    static std::map<int, Timer*> table;
    return table;
}

void removeSdlTimer(Timer& timer) {
    if (!timer.sdlTimer) return;
    {
        std::lock_guard<std::mutex> lock(tickerLock());
        tickers().erase(timer.number);
    }
    SDL_RemoveTimer(timer.sdlTimer);
    timer.sdlTimer = 0;
}

Uint32 userEventType() {
    static Uint32 type = SDL_RegisterEvents(1);
    return type;
}

int gameKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return key;
    switch (key) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return KEY_ENTER;
        case SDLK_SPACE: return KEY_SPACE;
        case SDLK_ESCAPE: return KEY_ESCAPE;
        case SDLK_UP: return KEY_UP;
        case SDLK_DOWN: return KEY_DOWN;
        case SDLK_LEFT: return KEY_LEFT;
        case SDLK_RIGHT: return KEY_RIGHT;
        case SDLK_BACKSPACE: return KEY_BACKSPACE;
        case SDLK_TAB: return KEY_TAB;
        default: return -1;
    }
}

void typed(int c) {
    State& s = S();
    if (s.typed.size() >= 256) return;  // a full queue drops what comes after
    s.typed.push_back(c);
    pushEvent(EVENT_KEYCHAR);
}

// Text input never carries the control keys, yet a screen that waits for
// "any key" reads them from the typed characters as their codes.
bool typesItsCode(int key) {
    return key == KEY_BACKSPACE || key == KEY_TAB || key == KEY_ENTER || key == KEY_ESCAPE;
}

void keyEvent(int key, bool down) {
    State& s = S();
    if (key < 0 || key >= KEY_COUNT) return;
    if (down && !s.keyDown[key]) {
        ++s.keyPresses[key];
        pushEvent(EVENT_KEYDOWN);
        if (typesItsCode(key)) typed(key);
    } else if (!down && s.keyDown[key]) {
        pushEvent(EVENT_KEYUP);
    }
    s.keyDown[key] = down;
}

void buttonEvent(int button, bool down) {
    State& s = S();
    if (button < 1 || button > 3) return;
    if (down && !s.mouseDown[button]) {
        ++s.mousePresses[button];
        pushEvent(EVENT_MOUSEDOWN);
    } else if (!down && s.mouseDown[button]) {
        pushEvent(EVENT_MOUSEUP);
    }
    s.mouseDown[button] = down;
}

void applyScripted(const ScriptedInput& in) {
    State& s = S();
    switch (in.kind) {
        case ScriptedInput::Move:
            s.mouseX = in.a;
            s.mouseY = in.b;
            pushEvent(EVENT_MOUSEMOVE);
            break;
        case ScriptedInput::Button: buttonEvent(1, in.a != 0); break;
        case ScriptedInput::KeyDown: keyEvent(in.a, true); break;
        case ScriptedInput::KeyUp: keyEvent(in.a, false); break;
        case ScriptedInput::Char: typed(in.a); break;
        case ScriptedInput::Close:
            s.terminateRequested = true;
            pushEvent(EVENT_APPTERMINATE);
            break;
        // A window system without a compositor drops a hidden window's
        // picture, and tells the program when the window shows again.
        case ScriptedInput::HideWindow: s.windowPictureLost = true; break;
        case ScriptedInput::ShowWindow: s.showAgainDue = true; break;
    }
}

bool due(const headless::When& w) {
    State& s = S();
    if (w.frame >= 0) return s.frameNumber >= w.frame;
    if (w.time >= 0) return s.virtualNow >= w.time;
    return true;
}

// Headless ticks: every timer posts the ticks that fell due up to now.
void runHeadlessTimers() {
    State& s = S();
    for (auto& weak : s.timers) {
        auto timer = weak.lock();
        if (!timer || !timer->running) continue;
        while (timer->nextTick <= s.virtualNow) {
            pushEvent(EVENT_TIMERTICK, timer);
            timer->nextTick += timer->periodMs;
        }
    }
}

// On SDL's timer thread.
Uint32 sdlTimerCallback(Uint32 interval, void* param) {
    const int number = static_cast<int>(reinterpret_cast<std::intptr_t>(param));
    std::lock_guard<std::mutex> lock(tickerLock());
    const auto it = tickers().find(number);
    if (it != tickers().end() && !it->second->tickInSdlQueue) {
        it->second->tickInSdlQueue = true;
        SDL_Event e{};
        e.type = userEventType();
        e.user.code = number;
        SDL_PushEvent(&e);
    }
    return interval;
}

}  // namespace

void pushEvent(int id, const std::shared_ptr<Timer>& timer) {
    State& s = S();
    if (id == EVENT_TIMERTICK) {
        for (auto& e : s.events)
            if (e.id == EVENT_TIMERTICK && e.timer.lock() == timer) return;  // the unread tick stands for it
    }
    // The pointer's position is read when it is needed; one unread move says
    // all a loop needs to know, however far the pointer went meanwhile.
    if (id == EVENT_MOUSEMOVE) {
        for (auto& e : s.events)
            if (e.id == EVENT_MOUSEMOVE) return;
    }
    if (s.events.size() >= 512) s.events.pop_front();
    s.events.push_back({id, timer});
}

void applyInputEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
        case SDL_QUIT:
            s.terminateRequested = true;
            pushEvent(EVENT_APPTERMINATE);
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat)
                keyEvent(gameKey(e.key.keysym.sym), true);
            else if (typesItsCode(gameKey(e.key.keysym.sym)))
                typed(gameKey(e.key.keysym.sym));  // a held key types again, as letters do
            break;
        case SDL_KEYUP: keyEvent(gameKey(e.key.keysym.sym), false); break;
        case SDL_TEXTINPUT:
            for (const char* p = e.text.text; *p; ++p) {
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c < 0x80) typed(c);  // the game's texts are plain ASCII
            }
            break;
        case SDL_WINDOWEVENT:
            // What the window showed may be gone: it gets its picture again.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                s.showAgainDue = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            forgetDrawnFrame();
            break;
        case SDL_MOUSEMOTION:
            frameToWindow(e.motion.x, e.motion.y, s.mouseX, s.mouseY);
            pushEvent(EVENT_MOUSEMOVE);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            frameToWindow(e.button.x, e.button.y, s.mouseX, s.mouseY);
            const int button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 3;
            buttonEvent(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        default:
            if (e.type == userEventType()) {
                for (auto& weak : s.timers) {
                    auto t = weak.lock();
                    if (!t || t->number != e.user.code) continue;
                    {
                        std::lock_guard<std::mutex> lock(tickerLock());
                        t->tickInSdlQueue = false;
                    }
                    if (t->running) pushEvent(EVENT_TIMERTICK, t);
                }
            }
            break;
    }
}

void deliverDueScript() {
    State& s = S();
    // In order: an action waits for every action scripted before it.
    std::size_t delivered = 0;
    while (delivered < s.script.size() && due(s.script[delivered].when)) {
        applyScripted(s.script[delivered]);
        ++delivered;
    }
    s.script.erase(s.script.begin(), s.script.begin() + static_cast<long>(delivered));
    runHeadlessTimers();
}

void resetInput() {
    State& s = S();
    s.mouseX = s.mouseY = 0;
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mousePresses), std::end(s.mousePresses), 0);
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyPresses), std::end(s.keyPresses), 0);
    s.typed.clear();
    s.mouseVisible = true;
    s.terminateRequested = false;
    s.script.clear();
}

void stopAllTimers() {
    State& s = S();
    for (auto& weak : s.timers)
        if (auto t = weak.lock()) StopTimer(t);
    s.timers.clear();
}

void resetEvents() {
    State& s = S();
    s.events.clear();
    s.currentEvent = EVENT_NONE;
    s.currentTimer.reset();
}

}  // namespace detail

using namespace detail;

namespace {
// Takes in what has happened meanwhile (the scripted input now due, or the
// window system's events) and answers the window's needs.
void pumpEvents() {
    if (headlessMode()) {
        deliverDueScript();
    } else if (S().initialised) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) applyInputEvent(e);
    }
    showPictureAgainIfDue();
}
}  // namespace

void Poll() {
    State& s = S();
    pumpEvents();
    // The window's close button ends the program wherever the game waits; a
    // saved game is never half written, since saving does not poll.
    if (s.terminateRequested) {
        s.terminateRequested = false;
        EndProgram(0);
    }
}

int MouseX() { Poll(); return S().mouseX; }
int MouseY() { Poll(); return S().mouseY; }

int MousePressCount(int button) {
    Poll();
    if (button < 1 || button > 3) return 0;
    const int n = S().mousePresses[button];
    S().mousePresses[button] = 0;
    return n;
}

int MouseDown(int button) {
    Poll();
    return button >= 1 && button <= 3 && S().mouseDown[button] ? 1 : 0;
}

int KeyPressCount(int key) {
    Poll();
    if (key < 0 || key >= KEY_COUNT) return 0;
    const int n = S().keyPresses[key];
    S().keyPresses[key] = 0;
    return n;
}

int IsKeyDown(int key) {
    Poll();
    return key >= 0 && key < KEY_COUNT && S().keyDown[key] ? 1 : 0;
}

int NextTypedChar() {
    Poll();
    State& s = S();
    if (s.typed.empty()) return 0;
    const int c = s.typed.front();
    s.typed.pop_front();
    return c;
}

void ClearKeyboardState() {
    State& s = S();
    Poll();  // what already happened is cleared too
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyPresses), std::end(s.keyPresses), 0);
    s.typed.clear();
}

void ClearMouseState() {
    State& s = S();
    Poll();
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mousePresses), std::end(s.mousePresses), 0);
}

void DropStaleInput(std::initializer_list<int> keepPressesOf) {
    State& s = S();
    Poll();  // what has already happened is stale too
    int kept[KEY_COUNT] = {};
    for (int key : keepPressesOf)
        if (key >= 0 && key < KEY_COUNT) kept[key] = s.keyPresses[key];
    std::copy(std::begin(kept), std::end(kept), std::begin(s.keyPresses));
    std::fill(std::begin(s.mousePresses), std::end(s.mousePresses), 0);
    s.typed.clear();
    s.events.erase(std::remove_if(s.events.begin(), s.events.end(),
                                  [](const QueuedEvent& e) {
                                      return e.id != EVENT_TIMERTICK && e.id != EVENT_APPTERMINATE;
                                  }),
                   s.events.end());
}

void MoveMouse(int x, int y) {
    State& s = S();
    s.mouseX = x;
    s.mouseY = y;
    if (s.window) {
        int wx, wy;
        windowFromFrame(x, y, wx, wy);
        SDL_WarpMouseInWindow(s.window, wx, wy);
    }
}

void SetMouseVisible(int visible) {
    S().mouseVisible = visible != 0;
    if (S().window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool MouseVisible() { return S().mouseVisible; }

TimerPtr CreateTimer(double rate) {
    Init();
    State& s = S();
    auto timer = std::make_shared<Timer>();
    timer->periodMs = std::max(1, static_cast<int>(1000.0 / (rate > 0 ? rate : 1)));
    timer->nextTick = s.virtualNow + timer->periodMs;
    if (!headlessMode()) {
        static int lastNumber = 0;
        timer->number = ++lastNumber;
        {
            std::lock_guard<std::mutex> lock(tickerLock());
            tickers()[timer->number] = timer.get();
        }
        timer->sdlTimer = SDL_AddTimer(static_cast<Uint32>(timer->periodMs), sdlTimerCallback,
                                       reinterpret_cast<void*>(static_cast<std::intptr_t>(timer->number)));
        if (!timer->sdlTimer) {
            std::fprintf(stderr, "velmaran: cannot start a timer: %s\n", SDL_GetError());
            std::lock_guard<std::mutex> lock(tickerLock());
            tickers().erase(timer->number);
        }
    }
    s.timers.push_back(timer);
    return timer;
}

void StopTimer(const TimerPtr& timer) {
    if (!timer || !timer->running) return;
    timer->running = false;
    removeSdlTimer(*timer);
    State& s = S();
    s.events.erase(std::remove_if(s.events.begin(), s.events.end(),
                                  [&](const QueuedEvent& e) { return e.timer.lock() == timer; }),
                   s.events.end());
    s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(),
                                  [&](const std::weak_ptr<Timer>& w) {
                                      auto t = w.lock();
                                      return !t || t == timer;
                                  }),
                   s.timers.end());
}

void WaitForEvent() {
    State& s = S();
    for (;;) {
        Poll();
        if (!s.events.empty()) {
            const QueuedEvent e = s.events.front();
            s.events.pop_front();
            s.currentEvent = e.id;
            s.currentTimer = e.timer;
            return;
        }
        if (headlessMode()) {
            // Jump the virtual clock to whatever comes next.
            std::int64_t next = -1;
            for (auto& weak : s.timers)
                if (auto t = weak.lock(); t && t->running && (next < 0 || t->nextTick < next)) next = t->nextTick;
            if (!s.script.empty() && s.script.front().when.frame < 0) {
                const std::int64_t at = std::max(s.script.front().when.time, s.virtualNow);
                if (next < 0 || at < next) next = at;
            }
            if (next < 0) throw headless::Stuck("WaitForEvent: no timer and no scripted input to wait for");
            s.virtualNow = std::max(s.virtualNow, next);
            checkLimits();
            continue;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) applyInputEvent(e);
    }
}

void detail::waitUntil(std::int64_t until) {
    State& s = S();
    if (headlessMode()) {
        // Scripted input that falls due meanwhile arrives at its own time.
        while (!s.script.empty() && s.script.front().when.frame < 0 && s.script.front().when.time <= until) {
            s.virtualNow = std::max(s.virtualNow, s.script.front().when.time);
            pumpEvents();
        }
        s.virtualNow = std::max(s.virtualNow, until);
        return;
    }
    for (;;) {
        pumpEvents();
        const std::int64_t left = until - now();
        if (left <= 0) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(left))) applyInputEvent(e);
    }
}

int CurrentEventId() { return S().currentEvent; }
TimerPtr CurrentEventTimer() { return S().currentTimer.lock(); }

}  // namespace plat

// The display, the drawing state and the frame's pacing.
#include <algorithm>
#include <cstdio>

#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {

// The frame drawn with the letterbox: where the 800x600 frame lands inside
// the window, in window coordinates.
SDL_Rect letterbox(int windowW, int windowH) {
    State& s = S();
    const double scale = std::min(static_cast<double>(windowW) / s.frameWidth,
                                  static_cast<double>(windowH) / s.frameHeight);
    SDL_Rect r;
    r.w = static_cast<int>(s.frameWidth * scale + 0.5);
    r.h = static_cast<int>(s.frameHeight * scale + 0.5);
    r.x = (windowW - r.w) / 2;
    r.y = (windowH - r.h) / 2;
    return r;
}

// Without a display SDL falls back to drivers that show nothing, and the game
// would run unseen, never to end. They are taken only when asked for by name,
// as the tests do.
bool showsNothing(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}
bool videoDriverAskedFor() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the SDL_VIDEODRIVER variable too
    return asked && *asked;
}

void paceWindowedFrame() {
    State& s = S();
    std::int64_t t = now();
    if (s.nextDue < 0) s.nextDue = t;
    if (t < s.nextDue) {
        if (headlessMode()) {
            s.virtualNow = s.nextDue;
        } else {
            SDL_Delay(static_cast<Uint32>(s.nextDue - t));
        }
    } else if (t > s.nextDue) {
        s.nextDue = t;  // a late frame starts the count again from now
    }
    s.nextDue += 16;
    s.dueRemainder += 40;
    if (s.dueRemainder >= 60) {
        s.dueRemainder -= 60;
        s.nextDue += 1;
    }
}

// Copies the frame to the window and presents it.
void presentFrame(bool paced) {
    State& s = S();
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    int ow, oh;
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    const SDL_Rect dst = s.fullscreen ? letterbox(ow, oh) : SDL_Rect{0, 0, ow, oh};
    SDL_RenderCopy(s.renderer, s.target, nullptr, &dst);
    if (paced) paceWindowedFrame();
    SDL_RenderPresent(s.renderer);
    SDL_SetRenderTarget(s.renderer, s.target);
}

}  // namespace

// Many screens draw a frame and then wait for a click or a delay without
// drawing another; where the window system keeps no copy of a hidden window,
// such a screen would stay black once shown again. The picture is given back
// the moment the window system asks, whatever the screen is doing.
void showPictureAgainIfDue() {
    State& s = S();
    if (!s.showAgainDue) return;
    s.showAgainDue = false;
    // A frame not yet presented is presented by its flip.
    if (!s.presented) return;
    if (headlessMode()) {
        s.windowPictureLost = false;
        s.shownAgainAt.push_back(now());
    } else if (s.renderer && s.target) {
        presentFrame(false);
    }
}

void frameToWindow(int wx, int wy, int& fx, int& fy) {
    State& s = S();
    if (!s.window || !s.fullscreen) {
        fx = wx;
        fy = wy;
        return;
    }
    int ww, wh;
    SDL_GetWindowSize(s.window, &ww, &wh);
    const SDL_Rect r = letterbox(ww, wh);
    fx = r.w > 0 ? static_cast<int>((wx - r.x) * static_cast<double>(s.frameWidth) / r.w) : wx;
    fy = r.h > 0 ? static_cast<int>((wy - r.y) * static_cast<double>(s.frameHeight) / r.h) : wy;
    fx = std::clamp(fx, 0, s.frameWidth - 1);
    fy = std::clamp(fy, 0, s.frameHeight - 1);
}

void windowFromFrame(int fx, int fy, int& wx, int& wy) {
    State& s = S();
    if (!s.window || !s.fullscreen) {
        wx = fx;
        wy = fy;
        return;
    }
    int ww, wh;
    SDL_GetWindowSize(s.window, &ww, &wh);
    const SDL_Rect r = letterbox(ww, wh);
    wx = r.x + static_cast<int>(fx * static_cast<double>(r.w) / s.frameWidth);
    wy = r.y + static_cast<int>(fy * static_cast<double>(r.h) / s.frameHeight);
}

void closeDisplay() {
    State& s = S();
    // The waiting calls hold images whose textures go with the renderer.
    s.pending.clear();
    forgetDrawnFrame();
    s.vsync = false;
    if (s.renderer) SDL_DestroyRenderer(s.renderer);  // frees every texture made for it
    s.renderer = nullptr;
    s.target = nullptr;
    s.keptBeginning = nullptr;
    if (s.frameSurface) SDL_FreeSurface(s.frameSurface);
    s.frameSurface = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    ++s.rendererGeneration;
    s.nextDue = -1;
    s.dueRemainder = 0;
}

void resetDrawingState() {
    State& s = S();
    s.r = s.g = s.b = 255;
    s.alpha = 1.0;
    s.blend = ALPHABLEND;
    s.font.reset();
}

}  // namespace detail

using namespace detail;

bool OpenGraphics(int width, int height, int depth, int /*rate*/, int /*flags*/) {
    Init();
    State& s = S();
    if (s.renderer) closeDisplay();
    s.frameWidth = width;
    s.frameHeight = height;
    s.fullscreen = depth != 0;
    ClearKeyboardState();
    ClearMouseState();
    ++s.rendererGeneration;

    if (headlessMode()) {
        s.frameSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s.frameSurface) {
            s.lastError = SDL_GetError();
            return false;
        }
        s.renderer = SDL_CreateSoftwareRenderer(s.frameSurface);
        if (!s.renderer) {
            s.lastError = SDL_GetError();
            closeDisplay();
            return false;
        }
        Cls();
        return true;
    }

    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        s.lastError = std::string("no display available: ") + SDL_GetError();
        return false;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !videoDriverAskedFor()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.lastError = "no display available";
        return false;
    }
    Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = width, h = height;
    SDL_DisplayMode desktop;
    if (s.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Sized and placed as the desktop too, so that the picture fills the
        // screen even where no window manager honours the fullscreen request.
        windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
        w = desktop.w;
        h = desktop.h;
    }
    s.window = SDL_CreateWindow(s.appTitle.c_str(), x, y, w, h, windowFlags);
    if (!s.window) {
        s.lastError = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (s.fullscreen) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    s.renderer = SDL_CreateRenderer(s.window, -1, rendererFlags);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!s.renderer) {
        s.lastError = std::string("cannot draw to the window: ") + SDL_GetError();
        closeDisplay();
        return false;
    }
    SDL_RendererInfo info;
    s.vsync = SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    s.target = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!s.target) {
        s.lastError = std::string("cannot make the frame: ") + SDL_GetError();
        closeDisplay();
        return false;
    }
    SDL_SetTextureScaleMode(s.target, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(s.renderer, s.target);
    SDL_StartTextInput();
    if (s.fullscreen) {
        int wx, wy;
        windowFromFrame(width / 2, height / 2, wx, wy);
        SDL_WarpMouseInWindow(s.window, wx, wy);
        s.mouseX = width / 2;
        s.mouseY = height / 2;
    }
    SDL_ShowCursor(s.mouseVisible ? SDL_ENABLE : SDL_DISABLE);
    Cls();
    return true;
}

void EndGraphics() { closeDisplay(); }

bool GraphicsOpen() { return S().renderer != nullptr; }

std::string LastError() { return S().lastError; }

void SetAppTitle(const std::string& title) {
    S().appTitle = title;
    if (S().window) SDL_SetWindowTitle(S().window, title.c_str());
}

void Cls() {
    if (S().renderer) recordClear();
}

void detail::clearNow() {
    State& s = S();
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
}

void Flip(int /*sync*/) {
    State& s = S();
    Poll();
    settleFrame();
    if (!headlessMode() && s.renderer && s.target) {
        if (s.presented) {
            // The window shows this very frame already: only its time passes.
            paceWindowedFrame();
            return;
        }
        // The vertical blank paces the presents where it is waited for; any
        // other frame keeps the clock's pace, or it would spin a core.
        presentFrame(!s.vsync);
        s.presented = true;
        return;
    }
    if (headlessMode()) {
        paceWindowedFrame();
        s.presented = true;
        s.windowPictureLost = false;
        ++s.frameNumber;
        s.textsFlipped.swap(s.textsDrawing);
        s.textsDrawing.clear();
        if (s.flipHook) {
            auto hook = s.flipHook;  // the hook may replace itself
            hook(s.frameNumber);
        }
        checkLimits();
    }
}

void SetColor(int r, int g, int b) {
    State& s = S();
    s.r = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    s.g = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
    s.b = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
}

void GetColor(int& r, int& g, int& b) {
    r = S().r;
    g = S().g;
    b = S().b;
}

void SetAlpha(double alpha) { S().alpha = std::clamp(alpha, 0.0, 1.0); }
double GetAlpha() { return S().alpha; }
void SetBlend(int mode) { S().blend = mode; }

}  // namespace plat

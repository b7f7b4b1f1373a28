// A screen redraws its whole frame at every pass, most often the very frame
// it drew the pass before: a waiting menu, a question nobody answers yet. The
// drawing calls of a frame wait in a list until it is shown; a frame whose
// list is the one the frame buffer was drawn with is neither drawn nor
// presented again, and the pass costs next to nothing. The pacing of the
// flips, and with it every wait and blink, stays as it was.
//
// A frame that does change mostly changes at its end: a blinking highlight
// or the hand pointer over the whole board drawn before it. The part that
// stays the same is kept in a picture of its own, so that such a frame is
// that picture and the few calls after it.
#include "platform/internal.h"

namespace plat::detail {

namespace {

// Shorter common beginnings cost less to draw than to keep.
constexpr std::size_t kCallsWorthKeeping = 32;

// A call at (x, y), painted as the drawing state stands now.
DrawCall paintedCall(DrawCall::Kind kind, float x, float y) {
    const State& s = S();
    DrawCall call;
    call.kind = kind;
    call.paint = Paint{s.r, s.g, s.b, s.alpha, s.blend};
    call.x = x;
    call.y = y;
    return call;
}

void carryOut(const DrawList& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCall& call = list.calls[i];
        switch (call.kind) {
            case DrawCall::Clear: clearNow(); break;
            case DrawCall::Picture: drawImageNow(call); break;
            case DrawCall::Text: drawTextNow(call, list.texts.data() + call.textStart, call.textLength); break;
        }
    }
}

// How many calls, from the first, two lists have in common.
std::size_t commonBeginning(const DrawList& a, const DrawList& b) {
    const std::size_t n = std::min(a.calls.size(), b.calls.size());
    std::size_t i = 0;
    for (; i < n; ++i) {
        const DrawCall& call = a.calls[i];
        if (!(call == b.calls[i])) break;
        if (call.kind == DrawCall::Text &&
            a.texts.compare(call.textStart, call.textLength, b.texts, call.textStart, call.textLength) != 0)
            break;
    }
    return i;
}

void showKeptBeginning() {
    State& s = S();
    SDL_SetTextureBlendMode(s.keptBeginning, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(s.renderer, s.keptBeginning, nullptr, nullptr);
}

// Keeps the first `calls` calls of the list, drawing those the kept picture
// lacks into it.
void keepBeginning(const DrawList& list, std::size_t calls) {
    State& s = S();
    if (!s.keptBeginning) {
        s.keptBeginning = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           s.frameWidth, s.frameHeight);
        if (!s.keptBeginning) return;
    }
    if (SDL_SetRenderTarget(s.renderer, s.keptBeginning) != 0) {
        s.keptCalls = 0;
        return;
    }
    carryOut(list, s.keptCalls, calls);
    SDL_SetRenderTarget(s.renderer, s.target);
    s.keptCalls = calls;
}

// Draws a whole frame, from the kept beginning where it fits.
void drawWholeFrame(const DrawList& list) {
    State& s = S();
    const std::size_t common = commonBeginning(list, s.drawn);
    if (s.keptCalls > common) s.keptCalls = 0;  // the kept picture is not this frame's beginning
    if (common >= s.keptCalls + kCallsWorthKeeping && common < list.calls.size()) keepBeginning(list, common);
    std::size_t from = 0;
    if (s.keptCalls > 0) {
        showKeptBeginning();
        from = s.keptCalls;
    }
    carryOut(list, from, list.calls.size());
}

}  // namespace

// A headless run that reads no pixels records nothing, so its frames cost
// only their time.
void recordClear() {
    State& s = S();
    if (drawingSkipped()) return;
    // Whatever came before a clear would be wiped by it.
    s.pending.clear();
    DrawCall call;
    call.kind = DrawCall::Clear;
    s.pending.calls.push_back(call);
}

void recordImage(const ImagePtr& image, float x, float y, int frame) {
    if (drawingSkipped()) return;
    DrawCall call = paintedCall(DrawCall::Picture, x, y);
    call.frame = frame;
    call.image = image;
    S().pending.calls.push_back(std::move(call));
}

void recordText(const FontPtr& font, const std::string& text, float x, float y) {
    if (drawingSkipped()) return;
    DrawList& list = S().pending;
    DrawCall call = paintedCall(DrawCall::Text, x, y);
    call.font = font;
    call.textStart = static_cast<std::uint32_t>(list.texts.size());
    call.textLength = static_cast<std::uint32_t>(text.size());
    list.texts += text;
    list.calls.push_back(std::move(call));
}

void drawPending() {
    State& s = S();
    if (s.pending.calls.empty() || !s.renderer) return;
    if (s.pending.startsWithClear()) {
        drawWholeFrame(s.pending);
        std::swap(s.drawn, s.pending);
    } else {
        // Drawn over what the frame buffer held: both lists make it now.
        carryOut(s.pending, 0, s.pending.calls.size());
        const auto offset = static_cast<std::uint32_t>(s.drawn.texts.size());
        s.drawn.texts += s.pending.texts;
        for (DrawCall& call : s.pending.calls) {
            call.textStart += offset;
            s.drawn.calls.push_back(std::move(call));
        }
    }
    s.pending.clear();
    s.presented = false;
}

void settleFrame() {
    State& s = S();
    if (s.pending.calls.empty()) return;
    if (s.pending.startsWithClear() && s.pending == s.drawn) {
        s.pending.clear();
        return;
    }
    drawPending();
    ++s.framesDrawn;
}

void forgetDrawnFrame() {
    State& s = S();
    s.drawn.clear();
    s.keptCalls = 0;
    s.presented = false;
}

}  // namespace plat::detail

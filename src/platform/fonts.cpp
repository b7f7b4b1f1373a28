// The display font, rasterised with FreeType. Each font and size is loaded
// once; each glyph is rendered once into a white texture that the drawing
// colour tints.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/internal.h"

namespace plat {

namespace {
// One FreeType library for the process, started on first use. If start-up fails, the null handle
// is kept and LoadImageFont refuses every font.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) std::fprintf(stderr, "velmaran: cannot start FreeType\n");
        return l;
    }();
    return lib;
}
}  // namespace

// One face at one pixel size. The glyph table is indexed by byte value, so each of the 256 byte
// values has one glyph slot.
class ImageFont {
public:
    // surface holds white pixels whose alpha is FreeType's coverage. texture is made from surface
    // for the renderer of generation `generation`.
    struct Glyph {
        bool ready = false;
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        unsigned generation = 0;
        int left = 0, top = 0, advance = 0;
    };
    // Only textures of the current renderer generation are destroyed, and only while a renderer
    // exists; older ones are left alone.
    ~ImageFont() {
        for (auto& g : glyphs) {
            if (g.texture && g.generation == detail::S().rendererGeneration && detail::S().renderer)
                SDL_DestroyTexture(g.texture);
            if (g.surface) SDL_FreeSurface(g.surface);
        }
        if (face) FT_Done_Face(face);
    }
    // Renders each glyph once. ready is set before any failure path, so a glyph FreeType cannot
    // load stays empty with zero metrics and is not retried.
    Glyph& glyph(unsigned char c) {
        Glyph& g = glyphs[c];
        if (g.ready) return g;
        g.ready = true;
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return g;
        const FT_GlyphSlot slot = face->glyph;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // The advance is in 26.6 fixed point, and adding 32 rounds it to the nearest pixel. For
        // example, 650 (10.16 px) gives 10 and 672 (10.5 px) gives 11.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& bm = slot->bitmap;
        // A blank glyph such as a space keeps its advance but gets no surface, so drawing it only
        // moves the pen.
        if (bm.width == 0 || bm.rows == 0) return g;
        g.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(bm.width), static_cast<int>(bm.rows), 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
        if (!g.surface) return g;
        for (unsigned y = 0; y < bm.rows; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(g.surface->pixels) + y * g.surface->pitch);
            const unsigned char* in = bm.buffer + static_cast<long>(y) * bm.pitch;
            // Colour stays white and coverage goes into the top byte, which ARGB8888 treats as
            // alpha, so a tint colours the glyph.
            for (unsigned x = 0; x < bm.width; ++x) row[x] = (static_cast<Uint32>(in[x]) << 24) | 0x00ffffffu;
        }
        return g;
    }
    // Remakes the texture whenever the renderer generation has changed. Without a surface or a
    // renderer it returns null, and the glyph is skipped.
    SDL_Texture* texture(Glyph& g) {
        detail::State& s = detail::S();
        if (!g.surface || !s.renderer) return nullptr;
        if (!g.texture || g.generation != s.rendererGeneration) {
            g.texture = SDL_CreateTextureFromSurface(s.renderer, g.surface);
            g.generation = s.rendererGeneration;
        }
        return g.texture;
    }

    std::vector<unsigned char> bytes;  // a font file's bytes; FreeType reads the face from them
    FT_Face face = nullptr;
    // The pixel size actually set, which can be smaller than the size requested.
    int size = 0;
    // The ascender in whole pixels. It is added to a text call's y to place the baseline.
    int ascender = 0;
    std::array<Glyph, 256> glyphs;
};

namespace {
// Cached by URL, then by requested size. std::less<> allows lookups by string_view or char pointer
// without building a std::string.
std::map<std::string, std::map<int, FontPtr>, std::less<>>& fonts() {
    static std::map<std::string, std::map<int, FontPtr>, std::less<>> cache;
    return cache;
}
}  // namespace

namespace detail {
void clearFontCache() { fonts().clear(); }
}

// The style argument is ignored. A cache hit needs both the URL and the size to match. A new size
// loads a new face, and failures are not cached, so they are retried.
FontPtr LoadImageFont(const std::string& url, int size, int /*style*/) {
    Init();
    if (auto byName = fonts().find(url); byName != fonts().end()) {
        auto it = byName->second.find(size);
        if (it != byName->second.end()) return it->second;
    }
    auto font = std::make_shared<ImageFont>();
    // An embedded font is read where it lies, by every size.
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    // For a disk font the bytes stay in font->bytes, which the face keeps reading from.
    if (!detail::fileBytes(url, "font", font->bytes, data, length)) return nullptr;
    if (!library() || FT_New_Memory_Face(library(), data, static_cast<FT_Long>(length), 0, &font->face) != 0) {
        font->face = nullptr;
        std::fprintf(stderr, "velmaran: cannot read font %s\n", url.c_str());
        return nullptr;
    }
    int px = size;
    while (px > 0 && FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(px)) != 0) --px;
    if (px <= 0) {
        std::fprintf(stderr, "velmaran: font %s has no size near %d\n", url.c_str(), size);
        return nullptr;
    }
    font->size = px;
    font->ascender = static_cast<int>(font->face->size->metrics.ascender >> 6);
    ++detail::S().fontsLoaded;
    // Stored under the requested size rather than px, so the next request for the same size hits.
    fonts()[url][size] = font;
    return font;
}

void SetImageFont(const FontPtr& font) { detail::S().font = font; }
FontPtr GetImageFont() { return detail::S().font; }
int FontSize(const FontPtr& font) { return font ? font->size : 0; }

// Texts are noted for tests before the early return, so a text drawn with no font is still
// recorded.
void DrawText(const std::string& text, float x, float y) {
    detail::State& s = detail::S();
    if (s.recordingTexts && detail::headlessMode())
        s.textsDrawing.push_back({text, static_cast<int>(x), static_cast<int>(y), s.r, s.g, s.b});
    if (!s.font || !s.renderer || text.empty()) return;
    detail::recordText(s.font, text, x, y);
}

// Draws each byte's glyph left to right from call.x. The baseline lies one ascender below call.y,
// so y is the top of the text.
void detail::drawTextNow(const DrawCall& call, const char* text, std::size_t length) {
    ImageFont* font = call.font.get();
    int pen = static_cast<int>(call.x);
    const int baseline = static_cast<int>(call.y) + font->ascender;
    for (std::size_t i = 0; i < length; ++i) {
        ImageFont::Glyph& g = font->glyph(static_cast<unsigned char>(text[i]));
        if (SDL_Texture* t = font->texture(g)) {
            const SDL_Rect dst{pen + g.left, baseline - g.top, g.surface->w, g.surface->h};
            drawTexture(t, nullptr, dst, call.paint);
        }
        pen += g.advance;
    }
}

// The sum of the glyph advances in the current font. It renders glyphs not yet used and gives 0
// when there is no font.
int TextWidth(const std::string& text) {
    ImageFont* font = detail::S().font.get();
    if (!font) return 0;
    int w = 0;
    for (unsigned char c : text) w += font->glyph(c).advance;
    return w;
}

}  // namespace plat

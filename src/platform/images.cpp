// Images: decoded once into a surface, turned into a texture for the current
// renderer when first drawn, tinted by the drawing colour and alpha. On a real
// display the surface goes once its texture is made: the texture holds the
// same pixels, and a display opened anew decodes the image again.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/internal.h"

namespace plat {

class Image {
public:
    ~Image() {
        if (texture && generation == detail::S().rendererGeneration && detail::S().renderer)
            SDL_DestroyTexture(texture);
        if (surface) SDL_FreeSurface(surface);
    }
    std::string source;  // where it was decoded from
    SDL_Surface* surface = nullptr;
    std::vector<SDL_Rect> frames;
    SDL_Texture* texture = nullptr;
    unsigned generation = 0;
    // Every pixel fully opaque: blending would change nothing.
    bool opaque = false;
    // For a large one-frame image, the parts that hold any visible pixel;
    // drawing only these gives the same picture while skipping clear areas
    // (the HUD's map window, the panel frame's well).
    std::vector<SDL_Rect> visibleParts;
};

namespace {

// Keyed by name, then by how the sheet is cut; the lookup of a warm image
// allocates nothing.
using Cut = std::tuple<int, int, int, int>;
std::map<std::string, std::map<Cut, ImagePtr>, std::less<>>& cache() {
    static std::map<std::string, std::map<Cut, ImagePtr>, std::less<>> images;
    return images;
}

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A PNG whose chunks run past its end sends the decoder round in circles on
// some builds, so the chunk chain is walked before anything decodes it.
bool wellFormed(const unsigned char* data, std::size_t size) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(data, signature, 8) != 0) return true;  // not a PNG: the decoder judges
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

// Decodes a PNG or JPEG into 32-bit ARGB. In an image that carries no alpha,
// pure black becomes transparent.
SDL_Surface* decode(const std::string& url) {
    std::vector<unsigned char> bytes;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (!detail::fileBytes(url, "image", bytes, data, size)) return nullptr;
    if (!wellFormed(data, size)) {
        std::fprintf(stderr, "velmaran: damaged image %s\n", url.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!raw) {
        std::fprintf(stderr, "velmaran: cannot decode image %s: %s\n", url.c_str(), IMG_GetError());
        return nullptr;
    }
    const bool hasAlpha = raw->format->Amask != 0 || SDL_HasColorKey(raw);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        std::fprintf(stderr, "velmaran: cannot convert image %s: %s\n", url.c_str(), SDL_GetError());
        return nullptr;
    }
    if (!hasAlpha) {
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                if ((row[x] & 0x00ffffffu) == 0) row[x] = 0;
        }
        SDL_UnlockSurface(argb);
    }
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    ++detail::S().imagesDecoded;
    return argb;
}

void measureCoverage(Image& image) {
    SDL_Surface* sf = image.surface;
    constexpr int kBand = 8;
    constexpr int kGap = 32;  // clear runs narrower than this are drawn anyway
    bool anyClear = false;
    std::vector<SDL_Rect> parts;
    for (int y0 = 0; y0 < sf->h; y0 += kBand) {
        const int h = std::min(kBand, sf->h - y0);
        int runStart = -1, lastVisible = -1;
        for (int x = 0; x < sf->w; ++x) {
            bool visible = false;
            for (int y = y0; y < y0 + h && !visible; ++y) {
                const Uint32 p = static_cast<const Uint32*>(sf->pixels)[y * sf->pitch / 4 + x];
                visible = (p >> 24) != 0;
                if ((p >> 24) != 255) anyClear = true;
            }
            if (!visible) continue;
            if (runStart >= 0 && x - lastVisible > kGap) {
                parts.push_back({runStart, y0, lastVisible - runStart + 1, h});
                runStart = -1;
            }
            if (runStart < 0) runStart = x;
            lastVisible = x;
        }
        if (runStart >= 0) parts.push_back({runStart, y0, lastVisible - runStart + 1, h});
    }
    image.opaque = !anyClear;
    long covered = 0;
    for (const SDL_Rect& r : parts) covered += static_cast<long>(r.w) * r.h;
    // Worth it only where a good share of a large image is clear.
    if (image.frames.size() == 1 && sf->w * sf->h >= 64 * 64 && covered * 4 < static_cast<long>(sf->w) * sf->h * 3)
        image.visibleParts = std::move(parts);
}

ImagePtr load(const std::string& url, int cellW, int cellH, int first, int count) {
    Init();
    const bool embedded = url.rfind(kEmbeddedPrefix, 0) == 0;
    const Cut cut{cellW, cellH, first, count};
    if (embedded) {
        auto byName = cache().find(url);
        if (byName != cache().end()) {
            auto it = byName->second.find(cut);
            if (it != byName->second.end()) return it->second;
        }
    }
    SDL_Surface* surface = decode(url);
    if (!surface) return nullptr;
    auto image = std::make_shared<Image>();
    image->source = url;
    image->surface = surface;
    if (cellW <= 0 || cellH <= 0) {
        image->frames.push_back({0, 0, surface->w, surface->h});
    } else {
        const int perRow = surface->w / cellW;
        const int rows = surface->h / cellH;
        for (int cell = first; cell < first + count; ++cell) {
            if (perRow <= 0 || cell / perRow >= rows) break;
            image->frames.push_back({(cell % perRow) * cellW, (cell / perRow) * cellH, cellW, cellH});
        }
        if (image->frames.empty()) {
            std::fprintf(stderr, "velmaran: image %s has no %dx%d cells\n", url.c_str(), cellW, cellH);
            return nullptr;
        }
    }
    measureCoverage(*image);
    if (embedded) cache()[url][cut] = image;
    return image;
}

SDL_BlendMode blendMode(int mode) {
    switch (mode) {
        case SOLIDBLEND: return SDL_BLENDMODE_NONE;
        case LIGHTBLEND: return SDL_BLENDMODE_ADD;
        case SHADEBLEND: return SDL_BLENDMODE_MOD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

namespace detail {
// Used by the font code too: draws a white-on-alpha surface's texture tinted.
void drawTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, const Paint& paint) {
    SDL_SetTextureColorMod(texture, paint.r, paint.g, paint.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(paint.alpha * 255.0 + 0.5));
    SDL_SetTextureBlendMode(texture, blendMode(paint.blend));
    SDL_RenderCopy(S().renderer, texture, src, &dst);
}
void clearImageCache() { cache().clear(); }

void drawImageNow(const DrawCall& call) {
    State& s = S();
    Image* image = call.image.get();
    if (!image->texture || image->generation != s.rendererGeneration) {
        if (!image->surface) image->surface = decode(image->source);
        if (!image->surface) return;
        image->texture = SDL_CreateTextureFromSurface(s.renderer, image->surface);
        image->generation = s.rendererGeneration;
        if (!image->texture) return;
        SDL_SetTextureScaleMode(image->texture, SDL_ScaleModeLinear);
        // The tests read and reopen the headless frame all the time; the
        // game opens its display once.
        if (!headlessMode()) {
            SDL_FreeSurface(image->surface);
            image->surface = nullptr;
        }
    }
    const int ix = static_cast<int>(call.x), iy = static_cast<int>(call.y);
    const Paint& paint = call.paint;
    const bool blending = paint.blend == ALPHABLEND || paint.blend == LIGHTBLEND;
    const SDL_Rect& src = image->frames[static_cast<std::size_t>(call.frame)];
    if (blending && image->opaque && paint.alpha >= 1.0 && paint.blend == ALPHABLEND) {
        // The same picture without the cost of blending.
        Paint solid = paint;
        solid.blend = SOLIDBLEND;
        drawTexture(image->texture, &src, SDL_Rect{ix, iy, src.w, src.h}, solid);
        return;
    }
    if (blending && !image->visibleParts.empty()) {
        for (const SDL_Rect& part : image->visibleParts)
            drawTexture(image->texture, &part, SDL_Rect{ix + part.x, iy + part.y, part.w, part.h}, paint);
        return;
    }
    drawTexture(image->texture, &src, SDL_Rect{ix, iy, src.w, src.h}, paint);
}
}  // namespace detail

ImagePtr LoadImage(const std::string& url, int /*flags*/) { return load(url, 0, 0, 0, 1); }

ImagePtr LoadAnimImage(const std::string& url, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int /*flags*/) {
    return load(url, cellWidth, cellHeight, firstCell, cellCount);
}

void DrawImage(const ImagePtr& image, float x, float y, int frame) {
    if (!image || !detail::S().renderer || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
    detail::recordImage(image, x, y, frame);
}

int ImageWidth(const ImagePtr& image) { return image ? image->frames[0].w : 0; }
int ImageHeight(const ImagePtr& image) { return image ? image->frames[0].h : 0; }
int ImageFrames(const ImagePtr& image) { return image ? static_cast<int>(image->frames.size()) : 0; }

}  // namespace plat

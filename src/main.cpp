// Both programs: velmaran (fullscreen) and velmaran-windowed.
#include <cstdio>

#include "model/embedded_files.h"
#include "platform/platform.h"

#ifndef VELMARAN_FULLSCREEN
#define VELMARAN_FULLSCREEN 0
#endif

int main() {
    plat::Init(plat::Backend::Sdl);
    plat::SetAppTitle(VELMARAN_FULLSCREEN ? "velmaran" : "velmaran-windowed");
    for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f)
        plat::RegisterEmbedded(f->name, f->data, f->size);
    if (!plat::OpenGraphics(800, 600, VELMARAN_FULLSCREEN ? 1 : 0, 60, 0)) {
        std::fprintf(stderr, "velmaran: %s\n", plat::LastError().c_str());
        return 1;
    }
    plat::SetBlend(plat::ALPHABLEND);
    auto cover = plat::LoadImage("incbin::vlxCover.png");
    auto font = plat::LoadImageFont("incbin::plakard_.TTF", 32, 4);
    plat::SetImageFont(font);
    while (!plat::AppTerminateRequested() && !plat::KeyPressCount(plat::KEY_ESCAPE)) {
        plat::Cls();
        plat::DrawImage(cover, 0, 0, 0);
        plat::DrawText("Press Esc", 340, 540);
        plat::Flip(-1);
    }
    plat::EndGraphics();
    return 0;
}

/*
 * Looks up each requested name in a table of baked files and hands the matching bytes to the
 * platform layer under that same name. The table is scanned linearly for every name, so the work
 * grows with names times table entries. Names not found are reported on stderr and counted rather
 * than stopping the run. typesModuleEmbeddedNames supplies the fixed list the types module
 * registers.
 */
#include "model/embedded_registry.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

int registerEmbeddedFiles(const std::vector<std::string>& names,
                          const velmaran::EmbeddedFile* table) {
    int missing = 0;
    for (const std::string& name : names) {
        const velmaran::EmbeddedFile* found = nullptr;
        // A null table pointer ends the scan at once, so every name then counts as missing;
        // otherwise the scan stops at the first entry whose name is null.
        for (const velmaran::EmbeddedFile* f = table; f && f->name; ++f) {
            // std::string against const char* compares by content, not by pointer.
            if (name == f->name) {
                found = f;
                break;
            }
        }
        if (!found) {
            std::fprintf(stderr, "velmaran: embedded file %s is not in the build\n", name.c_str());
            ++missing;
            // A missing name is never passed to RegisterEmbedded.
            continue;
        }
        plat::RegisterEmbedded(name, found->data, found->size);
    }
    return missing;
}

int registerEmbeddedFiles(const std::vector<std::string>& names) {
    // The same lookup against the table the build supplies.
    return registerEmbeddedFiles(names, velmaran::embeddedFiles());
}

const std::vector<std::string>& typesModuleEmbeddedNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference never
    // dangles.
    static const std::vector<std::string> kNames = {
        "playerHighlight.png",
        "greenPlayer.png", "bluePlayer.png", "yellowPlayer.png",
        "brownPlayer.png", "redPlayer.png", "orangePlayer.png",
        "coal.png", "iron.png", "gold.png", "grazing.png", "tree.png",
        "weapon.png", "horse.png", "city.png", "boat.png", "stockpile.png",
        "splash800x600.png", "gameSelect.png", "hud.png", "info-box.png",
        "ironLarge.png", "coalLarge.png", "treeLarge.png", "goldLarge.png", "horseLarge.png",
        // The small iron icon of the Development panel; the same file again.
        "iron.png",
        "darkLine.png", "outline.png", "cursorHand.png",
        "vlxCover.png", "startGameText.png", "loadGameText.png", "aboutText.png",
        "quitText.png", "remake.png",
        "thunk.wav", "noBeep.wav", "pageTurn.wav",
        "vlxAttackSE.ogg", "vlxProduction.ogg", "vlxTrading.ogg", "vlxDevelopment.ogg",
        "vlxShipment.ogg", "vlxConquest.ogg", "vlxMainMenu.ogg", "vlxFanFare.ogg",
        "city.ogg", "conquestLose.ogg", "conquestWin.ogg", "productionBeep.ogg",
        "deathMusic.ogg",
        "aboutBackground.png",
    };
    return kNames;
}

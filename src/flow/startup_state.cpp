/*
 * Builds the game's state before any display exists. It registers the embedded files by name,
 * initialises the types module, seeds the random numbers from the system clock and creates the
 * globals, in that order.
 */
#include "flow/startup_state.h"

#include "model/embedded_registry.h"
#include "model/game_state.h"
#include "model/init_game_types.h"
#include "platform/platform.h"

// A function-local static, built on the first call and kept for the life of the program;
// registration follows its order, repeated name included.
const std::vector<std::string>& mainModuleEmbeddedNames() {
    static const std::vector<std::string> kNames = {
        "numberHighlight.png", "yesNoHighlight.png", "lvlHighlight.png",
        // Registered once more with the same bytes; the first registration stands.
        "numberHighlight.png",
        "water.png", "plakard_.TTF", "land.png",
        "greenLand.png", "greenPlayer.png", "brownLand.png", "brownPlayer.png",
        "blueLand.png", "bluePlayer.png", "yellowLand.png", "yellowPlayer.png",
        "redLand.png", "redPlayer.png", "orangeLand.png", "orangePlayer.png",
        "highlight.png",
        "topLeft.png", "topRight.png", "btmLeft.png", "btmRight.png",
        "rightB.png", "leftB.png", "topB.png", "btmB.png",
        "waterEdgeTL.png", "waterEdgeTR.png", "waterEdgeBL.png", "waterEdgeBR.png",
        "waterEdgeT.png", "waterEdgeB.png", "waterEdgeL.png", "waterEdgeR.png",
        "wCornerBR.png", "wCornerBL.png", "wCornerTL.png", "wCornerTR.png",
        "coalDbld.png", "ironDbld.png", "goldDbld.png", "treeDbld.png",
        "greenSquare.png", "blueSquare.png", "yellowSquare.png",
        "brownSquare.png", "redSquare.png", "orangeSquare.png",
        "greenLongSquare.png", "blueLongSquare.png", "yellowLongSquare.png",
        "brownLongSquare.png", "redLongSquare.png", "orangeLongSquare.png",
        "boatHighlight.png",
        "greenAttack.png", "blueAttack.png", "yellowAttack.png", "brownAttack.png",
        "redAttack.png", "orangeAttack.png", "neutralAttack.png",
        "mapSelection.jpg",
    };
    return kNames;
}

// Passes back whatever registerEmbeddedFiles returns for this list.
int registerMainModuleFiles() { return registerEmbeddedFiles(mainModuleEmbeddedNames()); }

void startUpState() {
    registerMainModuleFiles();
    initGameTypes();
    // The time since start-up would be the same few milliseconds in every
    // run, and so would the deals.
    plat::SeedRandom(plat::SystemMilliseconds());
    // Creating the globals comes last, after the files are registered and the seed is set.
    GameState::createFresh();
}

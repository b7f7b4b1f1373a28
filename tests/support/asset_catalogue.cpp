/*
 * Lists every image and sound the asset tests expect to find embedded. catalogue() builds a new
 * vector on each call: five pictures per player colour, then groups of same-sized pictures added
 * in loops, then a table of one-off pictures appended last. The entries appear in that order, not
 * sorted by name. catalogueSounds() instead builds its list once, on first use, and hands out the
 * same list afterwards.
 */
#include "support/asset_catalogue.h"

#include <iterator>

std::vector<Expected> catalogue() {
    std::vector<Expected> all;
    // Each colour adds five entries, so the six colours give 30; only the Land tile is plain RGB,
    // and the other four carry alpha.
    for (const char* colour : {"green", "blue", "yellow", "brown", "red", "orange"}) {
        const std::string c = colour;
        // The colour name is a prefix, so "green" gives "greenLand.png", "greenPlayer.png" and so
        // on.
        all.push_back({c + "Land.png", 16, 16, Kind::Rgb});
        all.push_back({c + "Player.png", 28, 28, Kind::Rgba});
        all.push_back({c + "Square.png", 115, 45, Kind::Rgba});
        all.push_back({c + "LongSquare.png", 230, 45, Kind::Rgba});
        all.push_back({c + "Attack.png", 136, 26, Kind::Rgba});
    }
    // The neutral attack picture has the same 136 by 26 size as each colour's Attack picture.
    all.push_back({"neutralAttack.png", 136, 26, Kind::Rgba});
    for (const char* n : {"coal.png", "iron.png", "gold.png", "grazing.png", "tree.png"})
        all.push_back({n, 14, 14, Kind::Rgba});
    for (const char* n : {"weapon.png", "horse.png", "city.png", "boat.png", "stockpile.png", "coalDbld.png",
                          "ironDbld.png", "goldDbld.png", "treeDbld.png", "boatHighlight.png", "topLeft.png",
                          "topRight.png", "btmLeft.png", "btmRight.png", "rightB.png", "leftB.png", "topB.png",
                          "btmB.png", "waterEdgeT.png", "waterEdgeB.png", "waterEdgeL.png", "waterEdgeR.png"})
        all.push_back({n, 16, 16, Kind::Rgba});
    for (const char* n : {"ironLarge.png", "coalLarge.png", "treeLarge.png", "goldLarge.png", "horseLarge.png"})
        all.push_back({n, 50, 50, Kind::Rgba});
    for (const char* n : {"waterEdgeTL.png", "waterEdgeTR.png", "waterEdgeBL.png", "waterEdgeBR.png"})
        all.push_back({n, 17, 17, Kind::Rgba});
    for (const char* n : {"wCornerBR.png", "wCornerBL.png", "wCornerTL.png", "wCornerTR.png"})
        all.push_back({n, 18, 18, Kind::Rgba});
    // These pictures share no size with a group; mapSelection is the only JPEG, and water, land
    // and three of the 800 by 600 backgrounds are RGB.
    const Expected rest[] = {
        {"water.png", 16, 16, Kind::Rgb},          {"land.png", 16, 16, Kind::Rgb},
        {"highlight.png", 32, 16, Kind::Rgba},     {"hud.png", 800, 600, Kind::Rgba},
        {"info-box.png", 410, 85, Kind::Rgba},     {"outline.png", 640, 120, Kind::Rgba},
        {"darkLine.png", 160, 3, Kind::Rgba},      {"cursorHand.png", 19, 22, Kind::Rgba},
        {"playerHighlight.png", 28, 28, Kind::Rgba}, {"splash800x600.png", 800, 600, Kind::Rgb},
        {"gameSelect.png", 800, 600, Kind::Rgb},   {"numberHighlight.png", 30, 45, Kind::Rgba},
        {"yesNoHighlight.png", 51, 45, Kind::Rgba}, {"lvlHighlight.png", 70, 45, Kind::Rgba},
        {"aboutBackground.png", 481, 510, Kind::Rgba}, {"mapSelection.jpg", 800, 600, Kind::Jpeg},
        {"vlxCover.png", 800, 600, Kind::Rgba},    {"startGameText.png", 448, 40, Kind::Rgba},
        {"loadGameText.png", 448, 40, Kind::Rgba}, {"aboutText.png", 448, 40, Kind::Rgba},
        {"quitText.png", 448, 40, Kind::Rgba},     {"remake.png", 250, 175, Kind::Rgba},
    };
    // Tally of images: 30 colour entries, 1 neutral, 5 resources, 22 at 16 by 16, 5 large, 4 at 17
    // and 4 at 18, plus these 22, which makes 93.
    all.insert(all.end(), std::begin(rest), std::end(rest));
    return all;
}


const std::vector<std::string>& catalogueSounds() {
    // A function-local static is built once on the first call, so the returned reference stays
    // valid for the rest of the process; it holds 16 names, mixing .wav and .ogg files.
    static const std::vector<std::string> names = {
        "thunk.wav", "noBeep.wav", "pageTurn.wav", "vlxAttackSE.ogg", "vlxProduction.ogg", "vlxTrading.ogg",
        "vlxDevelopment.ogg", "vlxShipment.ogg", "vlxConquest.ogg", "vlxMainMenu.ogg", "vlxFanFare.ogg",
        "city.ogg", "conquestLose.ogg", "conquestWin.ogg", "productionBeep.ogg", "deathMusic.ogg"};
    return names;
}

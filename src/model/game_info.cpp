/*
 * Loads the shared icons, the player colour pieces and the full-screen images from embedded files
 * when the object is built. nextPhase moves through the year's phases, and reset restores the
 * settings of a new game.
 */
#include "model/game_info.h"

namespace {
plat::ImagePtr load(const char* url) { return plat::LoadImage(url, -1); }
}  // namespace

TgameInfo::TgameInfo()
    : coalPic(load("incbin::coal.png")),
      ironPic(load("incbin::iron.png")),
      goldPic(load("incbin::gold.png")),
      boatPic(load("incbin::boat.png")),
      grazingPic(load("incbin::grazing.png")),
      weaponPic(load("incbin::weapon.png")),
      horsePic(load("incbin::horse.png")),
      treesPic(load("incbin::tree.png")),
      cityPic(load("incbin::city.png")),
      stockpilePic(load("incbin::stockpile.png")),
      greenPic(load("incbin::greenPlayer.png")),
      bluePic(load("incbin::bluePlayer.png")),
      yellowPic(load("incbin::yellowPlayer.png")),
      brownPic(load("incbin::brownPlayer.png")),
      redPic(load("incbin::redPlayer.png")),
      orangePic(load("incbin::orangePlayer.png")),
      playerHighlight(load("incbin::playerHighlight.png")),
      splashScreen(load("incbin::splash800x600.png")),
      gameSelect(load("incbin::gameSelect.png")),
      aboutBackground(load("incbin::aboutBackground.png")) {}

int TgameInfo::nextPhase() {
    // Phase 5 (Conquest) becomes 6, which is over 5, so the turn goes up by one and the phase goes
    // back to 1. A saved phase of 7 also wraps after a single call, while 0 or below only goes up
    // by one.
    phase += 1;
    if (phase > static_cast<int>(YearPhase::Conquest)) {
        turn += 1;
        phase = static_cast<int>(YearPhase::Development);
    }
    return 0;
}

// gameSave, gameLoad and resources are not touched either, so they keep whatever the last game
// left in them.
int TgameInfo::reset() {
    turn = 1;
    // 1 is YearPhase::Development.
    phase = 1;
    quit = 0;
    xTiles = 40;
    yTiles = 30;
    iconSize = 16;
    luck = 3;
    cities = 6;
    players = 4;
    compPlayers = 0;
    resourceAbundance = 3;
    difficulty = 1;
    xSize = 800;
    ySize = 600;
    frame = 0;
    return 0;
}

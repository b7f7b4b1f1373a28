#pragma once
// Settings and progress of the game in progress, and the icons every screen
// shares.

#include <memory>
#include <string>

#include "platform/platform.h"

// The five phases of a year, as gameInfo.phase counts them.
enum class YearPhase { Development = 1, Production = 2, Trading = 3, Shipment = 4, Conquest = 5 };

class TgameInfo {
public:
    TgameInfo();

    int turn = 1;
    // A YearPhase; a saved game could hold any number.
    int phase = 1;
    plat::ImagePtr coalPic;
    plat::ImagePtr ironPic;
    plat::ImagePtr goldPic;
    plat::ImagePtr boatPic;
    plat::ImagePtr grazingPic;
    plat::ImagePtr weaponPic;
    plat::ImagePtr horsePic;
    plat::ImagePtr treesPic;
    plat::ImagePtr cityPic;
    plat::ImagePtr stockpilePic;
    int quit = 0;
    int gameSave = 0;
    int gameLoad = 0;
    int luck = 3;
    int cities = 6;
    int players = 4;
    int compPlayers = 0;
    int resourceAbundance = 3;
    int resources = 0;
    int xTiles = 40;
    int yTiles = 30;
    int xSize = 800;
    int ySize = 600;
    int iconSize = 16;
    std::string mapSelected;
    int territories = 0;
    plat::ImagePtr greenPic;
    plat::ImagePtr bluePic;
    plat::ImagePtr yellowPic;
    plat::ImagePtr brownPic;
    plat::ImagePtr redPic;
    plat::ImagePtr orangePic;
    int frame = 0;
    plat::ImagePtr playerHighlight;
    int difficulty = 1;
    plat::ImagePtr splashScreen;
    plat::ImagePtr gameSelect;
    plat::ImagePtr aboutBackground;

    // Phases 1 to 5 make up one year.
    int nextPhase();
    // Back to the settings of a new game. The images, the map name and the
    // counts of the last map stay until the next game sets them.
    int reset();

    static std::shared_ptr<TgameInfo> Create() { return std::make_shared<TgameInfo>(); }
};

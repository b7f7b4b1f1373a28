#pragma once
// Everything the game works on: the global grids, arrays and records, the
// seven music channels, and the lists that hold every object of the
// enumerated types in creation order. There is one current state; game()
// reaches it from anywhere.

#include <array>
#include <memory>

#include "model/adjacent_tile.h"
#include "model/boat_moves.h"
#include "model/computer_territory_picker.h"
#include "model/fight.h"
#include "model/game_info.h"
#include "model/game_text.h"
#include "model/map_select.h"
#include "model/menu_selector.h"
#include "model/moves.h"
#include "model/player.h"
#include "model/point.h"
#include "model/shipment.h"
#include "model/sounds.h"
#include "model/stupid_reasons.h"
#include "model/territory.h"
#include "model/tiles.h"
#include "model/trading.h"
#include "model/victory.h"
#include "platform/platform.h"
#include "platform/tlist.h"

constexpr int kGridColumns = 40;
constexpr int kGridRows = 30;
constexpr int kMaxTerritories = 38;
constexpr int kMaxPlayers = 4;

// Indexed [column][row].
template <class T>
using Grid = std::array<std::array<std::shared_ptr<T>, kGridRows>, kGridColumns>;

struct GameState {
    // The lists of the enumerated types.
    plat::TList<Tplayer> playerList;
    plat::TList<Tterritory> territoryList;
    plat::TList<Ttiles> tileList;
    plat::TList<TadjacentTile> adjacentTileList;
    plat::TList<TMapSelect> mapSelectList;
    plat::TList<TStupidReasons> stupidReasonList;
    plat::TList<TBoatMoves> boatMovesList;
    plat::TList<TComputerTerritoryPicker> pickerList;

    // Grids and arrays; a cell is empty until something is stored in it.
    Grid<Ttiles> tileGrid;
    Grid<TBoatMoves> boatMoveGrid;
    std::array<std::shared_ptr<TadjacentTile>, kMaxTerritories> adjacentTiles;
    std::array<std::shared_ptr<Tterritory>, kMaxTerritories> territories;
    std::array<std::shared_ptr<TComputerTerritoryPicker>, kMaxTerritories> territoryPickers;
    std::array<std::shared_ptr<Tplayer>, kMaxPlayers> players;
    std::array<std::shared_ptr<TStupidReasons>, kStupidReasonCount> stupidReasons;

    std::shared_ptr<TgameInfo> gameInfo;
    std::shared_ptr<TGameText> gameText;
    int halfXSize = 0;
    int halfYSize = 0;
    std::shared_ptr<menuSelector> menu;
    std::shared_ptr<TTrading> trading;
    std::shared_ptr<TShipment> shipment;
    std::shared_ptr<TMoves> moves;
    std::shared_ptr<Tfight> fight;
    std::shared_ptr<TSounds> sounds;

    // One channel per piece of music; every other sound plays on a fresh one.
    plat::ChannelPtr productionChannel;
    plat::ChannelPtr tradingChannel;
    plat::ChannelPtr shipmentChannel;
    plat::ChannelPtr developmentChannel;
    plat::ChannelPtr conquestChannel;
    plat::ChannelPtr menuChannel;
    plat::ChannelPtr fanfareChannel;

    std::shared_ptr<TVictory> victory;
    // Loaded when the display opens; replaced whenever a screen changes size.
    plat::FontPtr gameFont;

    // Creates the grids and arrays (filling the event texts), the settings,
    // the text layer, the menu, the records, the sounds, the channels and
    // the victory check, in that order. The lists must already be current.
    void createGlobals();

    // Replaces the current state by one with empty lists and fresh globals.
    // The embedded files and the platform layer must be ready (see
    // initGameTypes). Tests call it once per test.
    static GameState& createFresh();
    // Makes an empty state current (lists only, no globals yet).
    static GameState& installEmpty();
    static bool exists();
};

// The current state. Using it before a state exists is a programming error
// and aborts with a message.
GameState& game();

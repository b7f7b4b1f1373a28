#include "model/game_state.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Deliberately never freed at exit: the images, sounds and channels it holds
// belong to the platform layer, which may already be shut down by then.
GameState* current = nullptr;

GameState& install(GameState* state) {
    delete current;
    current = state;
    return *current;
}
}  // namespace

GameState& game() {
    if (!current) {
        std::fprintf(stderr, "velmaran: game state used before it was created\n");
        std::abort();
    }
    return *current;
}

bool GameState::exists() { return current != nullptr; }

GameState& GameState::installEmpty() { return install(new GameState()); }

GameState& GameState::createFresh() {
    GameState& state = installEmpty();
    state.createGlobals();
    return state;
}

void GameState::createGlobals() {
    // The constructors below join the lists of the current state.
    if (this != current) {
        std::fprintf(stderr, "velmaran: globals created for a state that is not current\n");
        std::abort();
    }
    // Grids and arrays start empty; only the event texts are filled at once.
    for (auto& column : tileGrid) column.fill(nullptr);
    for (auto& column : boatMoveGrid) column.fill(nullptr);
    adjacentTiles.fill(nullptr);
    territories.fill(nullptr);
    territoryPickers.fill(nullptr);
    players.fill(nullptr);
    stupidReasons.fill(nullptr);
    initStupidReasons();

    gameInfo = TgameInfo::Create();
    gameText = TGameText::Create();
    halfXSize = gameInfo->xSize / 2;
    halfYSize = gameInfo->ySize / 2;

    menu = menuSelector::Create();
    trading = TTrading::Create();
    shipment = TShipment::Create();
    moves = TMoves::Create();
    fight = Tfight::Create();
    sounds = TSounds::Create();

    productionChannel = plat::AllocChannel();
    tradingChannel = plat::AllocChannel();
    shipmentChannel = plat::AllocChannel();
    developmentChannel = plat::AllocChannel();
    conquestChannel = plat::AllocChannel();
    menuChannel = plat::AllocChannel();
    fanfareChannel = plat::AllocChannel();

    victory = TVictory::Create();
}

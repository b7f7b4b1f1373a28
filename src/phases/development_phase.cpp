#include "phases/development_phase.h"

#include "model/game_state.h"
#include "phases/computer_buying.h"
#include "phases/computer_placements.h"
#include "phases/development_menu.h"
#include "phases/item_placement.h"
#include "phases/locate_screens.h"
#include "screens/turn_order.h"

namespace {

// The first year, and the year after a capture, only place the stockpile.
// Whatever stockpile the player still shows goes first, so that nobody ever
// has two (a game saved in the first year's Development and loaded again
// places every stockpile anew).
bool placesStockpileOnly(Tplayer& player) {
    if (game().gameInfo->turn != 1 && player.stockPileRaided != 1) return false;
    player.stockPileRaided = 0;
    removeStockPile(player.index);
    return true;
}

void humanTurn(Tplayer& player) {
    plat::SetMouseVisible(1);
    if (placesStockpileOnly(player))
        humanPlaceStockPile(player.index, player.colourRed, player.colourGreen, player.colourBlue, player.colour);
    else
        developmentMenu(player);
}

void computerTurn(Tplayer& computer) {
    plat::SetMouseVisible(0);
    if (placesStockpileOnly(computer))
        compPlaceStockPile();
    else
        computerBuys(computer);
}

}  // namespace

int developmentPhase() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    g.gameText->clearTxt();
    plat::PlaySound(g.sounds->developmentMusic, g.developmentChannel);
    forEachTurn([&](const std::shared_ptr<Tplayer>& player) {
        if (player->humanPlayer == 1)
            humanTurn(*player);
        else
            computerTurn(*player);
        g.gameText->clearTxt();
    });
    plat::SetChannelPaused(g.developmentChannel, 1);
    return 0;
}

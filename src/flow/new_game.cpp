#include "flow/new_game.h"

#include "flow/claim_territories.h"
#include "flow/colour_choice.h"
#include "flow/game_setup_screen.h"
#include "flow/map_loading.h"
#include "flow/map_selection_screen.h"
#include "flow/resource_deal.h"
#include "model/island_row.h"

bool newGameSetup() {
    gameSetup();
    // Without a usable map list the player has been told and goes back to
    // the menu.
    if (selectMap("mapFiles.map") != kMapAccepted) return false;
    createTerritories();
    distributeResources();
    findIslandRow();
    pickColours();
    pickTerritories();
    return true;
}

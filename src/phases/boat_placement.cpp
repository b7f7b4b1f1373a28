/*
 * Lets a person place a boat through locateTerritory, whose callbacks decide each click. The judge
 * refuses another player's land and ignores the player's own territory when it has no free port.
 * beforeQuestion looks up the free port again; when shipping, it also records that port as the
 * shipment's destination and tests that the boat can sail there. moves is reset on every answer.
 * After a confirmed choice the boat is docked in the port the last beforeQuestion found, and a
 * shipped boat's load goes ashore.
 */
#include "phases/boat_placement.h"

#include "model/game_state.h"
#include "phases/boat_walk.h"
#include "phases/free_ports.h"
#include "phases/item_placement.h"
#include "phases/locate_territory.h"
#include "screens/message_box.h"

namespace {

constexpr int kRefusalMs = 1500;

void refuse(const std::string& message) {
    GameState& g = game();
    g.gameText->clearTxt();
    plat::PlaySound(g.sounds->noBeep);
    showMessage(message, kRefusalMs);
}

// A shipped boat's weapon and horse go ashore where it lands; a territory
// that already holds one keeps its own and the carried one is lost.
void setDownLoad(Tterritory& territory, int playerIndex) {
    const TShipment& shipment = *game().shipment;
    const auto player = playerByIndex(playerIndex);
    if (shipment.bWeaponPickedUp == 1) setDownCarried(territory, kWeaponItem, player.get());
    if (shipment.horsePickedUp == 1) setDownCarried(territory, kHorseItem, player.get());
}

}  // namespace

int placeBoat(int playerIndex, int r, int g, int b, const std::string& colour, int mode) {
    GameState& state = game();
    const LocatingPlayer player{.index = playerIndex, .colour = {r, g, b}, .colourName = colour};
    if (mode == kBuildBoat) pointerToLocateStart();

    // Filled by beforeQuestion and read after locateTerritory returns. -1, -1 means no port was
    // found.
    TPoint port{-1, -1};
    const auto territory = locateTerritory(
        player,
        {.prompt = kPlaceBoatPrompt,
         .judge =
             [playerIndex](Tterritory& t) {
                 if (t.playerIndex != playerIndex) return PickVerdict::Refuse;
                 // A territory without a coast has nowhere to put a boat.
                 const TPoint found = findFreePort(t.fileIdentifier);
                 return found.x == -1 && found.y == -1 ? PickVerdict::Ignore : PickVerdict::Take;
             },
         .beforeQuestion =
             [&](Tterritory& t) {
                 port = findFreePort(t.fileIdentifier);
                 if (!isFreePort(port)) {
                     refuse(kNoAvailablePorts);
                     return false;
                 }
                 if (mode == kShipBoat) {
                     TShipment& shipment = *state.shipment;
                     shipment.bFinalTileX = port.x;
                     // Stored before the reach test, so shipment holds the destination even when
                     // that test fails.
                     shipment.bFinalTileY = port.y;
                     const int arrived =
                         boatCanReach(t.fileIdentifier, shipment.bOrigTileX, shipment.bOrigTileY, playerIndex);
                     if (arrived == 0) {
                         refuse(kBoatCantGetThere);
                         state.moves->reset();
                         return false;
                     }
                 }
                 state.moves->reset();
                 return true;
             },
         .afterNo = [&] { state.moves->reset(); }});

    if (territory) {
        dockBoat(port, *territory);
        showPlaced(player, *territory);
        // Only a shipped boat carries a load; a built boat arrives empty.
        if (mode == kShipBoat) setDownLoad(*territory, playerIndex);
    }
    if (mode == kBuildBoat) pointerToDevelopmentMenu();
    return territory ? 1 : 0;
}

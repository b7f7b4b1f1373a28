/*
 * Moves one boat for a person through the shared shipment record. moveBoat loops on chooseUnit
 * until a territory with boats yields one from pickBoat, which stores that boat's tile as the
 * origin. loadBoat then moves the territory's weapon and horse aboard if the player asks. shipBoat
 * hands the boat on to placeBoat, while bringBoat sails it to the attacked territory's free port
 * and marks the boat and its load as brought in fight. On failure, shipBoat and bringBoat call
 * putBoatBack before endShipment, because putBoatBack reads the origin and the load from shipment.
 */
#include "phases/boat_shipment.h"

#include "model/game_state.h"
#include "model/map_grid.h"
#include "model/map_click.h"
#include "phases/boat_placement.h"
#include "phases/boat_walk.h"
#include "phases/free_ports.h"
#include "phases/item_placement.h"
#include "phases/locate_territory.h"
#include "phases/unit_shipment.h"
#include "screens/frame.h"

namespace {

// The distance left of the screen's half width at which the question starts.
constexpr int kSelectBoatFromCentre = 300;

// The boat on its old tile again, and what it carried back on its territory
// (on new tiles).
void putBoatBack(Tterritory& origin) {
    const TShipment& shipment = *game().shipment;
    dockBoat({shipment.bOrigTileX, shipment.bOrigTileY}, origin);
    // A carried unit returns only if the origin now holds none of that kind.
    if (shipment.bWeaponPickedUp == 1 && origin.weapon == 0) placeTerritoryItem(origin.index, kWeaponItem);
    if (shipment.horsePickedUp == 1 && origin.horse == 0) placeTerritoryItem(origin.index, kHorseItem);
}

void loadBoat(const Tplayer& player, Tterritory& origin) {
    TShipment& shipment = *game().shipment;
    // Each question is asked only when the origin holds that unit, and the unit leaves the
    // territory as soon as it is loaded.
    if (origin.weapon == 1 && askToLoad(pickUpWeaponQuestion(), player)) {
        shipment.bWeaponPickedUp = 1;
        origin.weaponRemove();
    }
    if (origin.horse == 1 && askToLoad(pickUpHorseQuestion(), player)) {
        shipment.horsePickedUp = 1;
        origin.horseRemove();
    }
}

int shipBoat(Tplayer& player, Tterritory& origin) {
    const int placed =
        placeBoat(player.index, player.colourRed, player.colourGreen, player.colourBlue, player.colour, kShipBoat);
    if (placed != 1) putBoatBack(origin);
    endShipment();
    return placed == 1 ? 1 : 0;
}

int bringBoat(Tplayer& player, Tterritory& origin, int target) {
    GameState& g = game();
    TShipment& shipment = *g.shipment;
    const auto attacked = territoryByIndex(target);
    const TPoint port = attacked ? findFreePort(attacked->fileIdentifier) : TPoint{-1, -1};
    // A target index that names no territory also yields no port, so attacked is known to exist
    // past this check.
    if (!isFreePort(port)) {
        putBoatBack(origin);
        endShipment();
        return 0;
    }
    shipment.bFinalTileX = port.x;
    shipment.bFinalTileY = port.y;
    g.moves->reset();
    if (boatCanReach(attacked->fileIdentifier, shipment.bOrigTileX, shipment.bOrigTileY, player.index) == 0) {
        putBoatBack(origin);
        endShipment();
        return -1;
    }
    // forces marks the attack as having brought units. fBoatAdded tells takeBroughtUnitsOffTarget
    // to remove this boat on a repulse.
    Tfight& fight = *g.fight;
    fight.forces = 1;
    fight.forcesBoat = 1;
    fight.fBoatAdded = 1;
    fight.forcesWeapon = shipment.bWeaponPickedUp;
    fight.forcesHorse = shipment.horsePickedUp;
    // What cannot go ashore because the target holds one already still
    // fights from the boat.
    if (shipment.horsePickedUp == 1) bringOnto(*attacked, kHorseItem, player);
    if (shipment.bWeaponPickedUp == 1) bringOnto(*attacked, kWeaponItem, player);
    player.boats -= 1;
    dockBoat(port, *attacked);
    return 1;
}

}  // namespace

YesNoQuestion selectThisBoatQuestion() {
    // 17 is the character count of the question.
    return {.question = kSelectThisBoat, .length = 17, .textOffset = game().halfXSize - kSelectBoatFromCentre};
}

int pickBoat(int territoryIndex, int boatCount, int playerIndex, const std::string& /*fileIdentifier*/,
             int autoPick) {
    GameState& g = game();
    for (int y = 0; y < mapRows(); ++y) {
        for (int x = 0; x < mapColumns(); ++x) {
            Ttiles* tile = mapTile(x, y);
            if (!tile || tile->boat != 1 || tile->boatTerritoryIndex != territoryIndex) continue;
            // The count drops with each boat found. With 2 boats, the first is offered; after No,
            // the second brings the count to 0 and is taken without asking.
            boatCount -= 1;
            bool take = autoPick == 1 || boatCount <= 0;
            if (!take) {
                // The highlight picture marks the boat on offer until the answer comes, and then
                // the normal boat picture returns.
                tile->boatPic = plat::LoadImage(kBoatHighlightImage, -1);
                // The choosing screen's Cancel does not answer the question.
                g.gameText->clearTxt();
                const Frame frame{.textX = 0, .panelPlayer = playerIndex};
                take = askYesNo(selectThisBoatQuestion(), [&](int textX) {
                           Frame shown = frame;
                           shown.textX = textX;
                           shown.draw();
                       }) == 1;
                tile->boatPic = g.gameInfo->boatPic;
            }
            if (!take) continue;
            // An automatic pick leaves the shipment origin and the message lines untouched.
            if (autoPick != 1) {
                g.shipment->bOrigTileX = x;
                g.shipment->bOrigTileY = y;
                g.gameText->clearTxt();
            }
            tile->boatRemove();
            return 1;
        }
    }
    return 0;
}

int moveBoat(int playerIndex, int target) {
    GameState& g = game();
    const auto player = playerByIndex(playerIndex);
    if (!player) return 0;
    const bool shipping = target == kShipmentTarget;
    pointerToLocateStart();
    std::shared_ptr<Tterritory> origin;
    while (!origin) {
        const TerritoryPick pick =
            chooseUnit(*player, shipping ? kSelectBoatToShip : kSelectBoatToBring, [&](Tterritory& t) {
                return t.playerIndex == playerIndex && t.boats > 0 ? PickVerdict::Take : PickVerdict::Refuse;
            });
        if (!pick.territory) {
            endShipment();
            return 0;
        }
        Tterritory& t = *pick.territory;
        TShipment& shipment = *g.shipment;
        shipment.boatShipped = 1;
        recordOrigin(t, playerIndex);
        if (pickBoat(t.index, t.boats, playerIndex, t.fileIdentifier, 0) == 1) {
            // pickBoat took the boat off the map, so the territory's count drops here.
            t.boats -= 1;
            origin = pick.territory;
        } else {
            // The territory counts a boat that no port shows: nothing to take.
            plat::PlaySound(g.sounds->noBeep);
            // The shipment is cleared, and the loop asks for a territory again.
            shipment.reset();
        }
    }
    loadBoat(*player, *origin);
    return shipping ? shipBoat(*player, *origin) : bringBoat(*player, *origin, target);
}

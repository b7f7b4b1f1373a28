/*
 * Moves one of a player's weapons. moveWeapon takes the weapon off the clicked territory at once
 * and records where it came from. shipWeapon then asks for a destination that belongs to the
 * player and holds no weapon, while bringWeapon takes the weapon to the attacked territory. On
 * both paths, landRouteSteps over the shipment's weaponMoves decides whether the weapon can reach.
 * On a cancel or an unreachable target, the weapon is put back on its origin index before
 * endShipment.
 */
#include "phases/weapon_shipment.h"

#include "model/game_state.h"
#include "model/map_click.h"
#include "phases/item_placement.h"
#include "phases/land_route.h"
#include "phases/locate_territory.h"
#include "phases/unit_shipment.h"

namespace {

// origTerritoryIndex was written by recordOrigin in moveWeapon before either path runs, so this
// puts back the weapon that was lifted there.
void putWeaponBack() { placeTerritoryItem(game().shipment->origTerritoryIndex, kWeaponItem); }

int shipWeapon(Tplayer& player) {
    GameState& g = game();
    // Territories that cannot take the weapon are passed over without a beep.
    const TerritoryPick pick =
        chooseDestination(player, kMoveYourWeaponTo, weaponDestinationCancelBox(), [&](Tterritory& t) {
            // Only the player's own territories that hold no weapon can be taken.
            return t.playerIndex == player.index && t.weapon == 0 ? PickVerdict::Take : PickVerdict::Ignore;
        });
    if (!pick.territory) {
        putWeaponBack();
        endShipment();
        return 0;
    }
    Tterritory& destination = *pick.territory;
    const TShipment& shipment = *g.shipment;
    // A step count of 0 is treated as out of reach within shipment.weaponMoves.
    if (landRouteSteps(shipment.origFileIdentifier, destination.fileIdentifier, player.index,
                       shipment.weaponMoves) == 0) {
        refuseUnreachable(player, kWeaponCantReach, 22);
        putWeaponBack();
        endShipment();
        return 0;
    }
    placeTerritoryItem(destination.index, kWeaponItem);
    showArrival(player, destination);
    endShipment();
    return 1;
}

int bringWeapon(Tplayer& player, int target) {
    GameState& g = game();
    // An index that matches no territory takes the same -1 exit as an unreachable target.
    const auto attacked = territoryByIndex(target);
    const TShipment& shipment = *g.shipment;
    if (!attacked || landRouteSteps(shipment.origFileIdentifier, attacked->fileIdentifier, player.index,
                                    shipment.weaponMoves) == 0) {
        putWeaponBack();
        endShipment();
        return -1;
    }
    // A weapon from a bordering territory is in the attack's count already:
    // it adds no strength, only its place on the target.
    Tfight& fight = *g.fight;
    fight.forces = 1;
    bringOnto(*attacked, kWeaponItem, player);
    // Only the text is cleared; shipment and moves keep their contents because the attack planning
    // reads them.
    g.gameText->clearTxt();
    return 1;
}

}  // namespace

// With halfXSize 400 the box spans x 480 to 570 and is 25 high, against 35 for
// unitChoiceCancelBox.
Box weaponDestinationCancelBox() {
    const GameState& g = game();
    return {g.halfXSize + 80, g.gameText->y + 55, g.halfXSize + 170, g.gameText->y + 80};
}

int moveWeapon(int playerIndex, int target) {
    const auto player = playerByIndex(playerIndex);
    if (!player) return 0;
    const bool shipping = target == kShipmentTarget;
    // The pointer is placed in the map before the choosing screen, as chooseUnit expects of its
    // caller.
    pointerToLocateStart();
    const TerritoryPick pick =
        chooseUnit(*player, shipping ? kSelectWeaponToShip : kSelectWeaponToBring, [&](Tterritory& t) {
            // Here a wrong territory is refused, whereas on the destination screen it is ignored;
            // only the player's territories holding a weapon qualify.
            return t.playerIndex == playerIndex && t.weapon == 1 ? PickVerdict::Take : PickVerdict::Refuse;
        });
    if (!pick.territory) {
        endShipment();
        return 0;
    }
    Tterritory& origin = *pick.territory;
    // The weapon leaves its origin before any destination is known, which is why every later exit
    // other than success calls putWeaponBack.
    origin.weaponRemove();
    TShipment& shipment = *game().shipment;
    shipment.weaponShipped = 1;
    recordOrigin(origin, playerIndex);
    return shipping ? shipWeapon(*player) : bringWeapon(*player, target);
}

/*
 * Moves one horse over the player's own land, with a weapon it may pick up on the way. selectHorse
 * takes the horse off its territory and flags it in game().shipment. For a Shipment move it then
 * runs horseStep; for an attack it runs bringHorse. horseStep asks for a destination and spends
 * route steps from shipment.horseMovesLeft. After a one-step move that leaves one step, it opens
 * the stop screen, whose Move On calls horseStep again from the stop. A cancel or an out-of-reach
 * destination after the horse is lifted goes through putHorseBack and then endShipment.
 */
#include "phases/horse_shipment.h"

#include <string>

#include "model/game_state.h"
#include "model/map_click.h"
#include "model/stale_input.h"
#include "phases/item_placement.h"
#include "phases/land_route.h"
#include "phases/locate_territory.h"
#include "phases/unit_shipment.h"

namespace {

// The horse, and the weapon it carries, back where each was picked up, on
// new tiles.
void putHorseBack() {
    const TShipment& shipment = *game().shipment;
    // placeTerritoryItem draws a random free tile, so the horse and weapon do not get their old
    // tiles back; a 1 in the flags means the item really was lifted off the map.
    if (shipment.horseShipped == 1) placeTerritoryItem(shipment.origTerritoryIndex, kHorseItem);
    if (shipment.hWeaponPickedUp == 1) placeTerritoryItem(shipment.hWeaponOrigTerritoryIndex, kWeaponItem);
}

// Records where the weapon came from so that putHorseBack can return it there; the weapon leaves
// the map now and travels in the shipment.
void loadWeaponOf(Tterritory& territory) {
    TShipment& shipment = *game().shipment;
    shipment.hWeaponPickedUp = 1;
    shipment.hWeaponOrigTerritoryIndex = territory.index;
    territory.weaponRemove();
}

// The horse and its load set down on the destination, and the move over.
int setHorseDown(Tplayer& player, Tterritory& destination) {
    // The destination was accepted only while it had no horse, so placeTerritoryItem does not
    // refuse the horse here.
    placeTerritoryItem(destination.index, kHorseItem);
    // When the destination already shows a weapon, setDownCarried drops the carried one and lowers
    // the player's weapon count.
    if (game().shipment->hWeaponPickedUp == 1) setDownCarried(destination, kWeaponItem, &player);
    showArrival(player, destination);
    endShipment();
    return 1;
}

// One step of a move: the destination screen, the route search from the
// territory the horse stands on, then the stop screen after a first step
// that leaves a second.
int horseStep(Tplayer& player, const std::string& fromFileId, int mouseX, int mouseY) {
    GameState& g = game();
    // The pointer starts over the horse that was clicked.
    plat::MoveMouse(mouseX, mouseY);
    const TerritoryPick pick =
        chooseDestination(player, kMoveYourHorseTo, horseDestinationCancelBox(), [&](Tterritory& t) {
            return t.playerIndex == player.index && t.horse == 0 ? PickVerdict::Take : PickVerdict::Refuse;
        });
    if (!pick.territory) {
        putHorseBack();
        endShipment();
        return 0;
    }
    Tterritory& destination = *pick.territory;
    TShipment& shipment = *g.shipment;
    // The route may not be longer than the steps left; with horseMovesLeft 2, a two-territory
    // route gives steps 2 and leaves 0.
    const int steps = landRouteSteps(fromFileId, destination.fileIdentifier, player.index, shipment.horseMovesLeft);
    if (steps == 0) {
        refuseUnreachable(player, kHorseCantReach, 22);
        putHorseBack();
        endShipment();
        return 0;
    }
    shipment.horseMovesLeft -= steps;
    // Example: horseMovesLeft 2 and a one-step move leave 1, so the stop screen opens. The second
    // horseStep can then take only one step and leaves 0, so it never reopens the stop screen.
    if (steps == 1 && shipment.horseMovesLeft == 1) {
        const StopOutcome stop = stopOrMoveOn(destination.index, player.index, mouseX, mouseY);
        // The second step has already set the horse down or put everything back, so its result is
        // returned unchanged.
        if (stop.choice == StopChoice::MovedOn) return stop.secondStep;
        if (stop.choice == StopChoice::Cancelled) {
            putHorseBack();
            endShipment();
            return 0;
        }
    }
    // Reached by a direct move and by Stop Here.
    return setHorseDown(player, destination);
}

}  // namespace

Box horseDestinationCancelBox() {
    const GameState& g = game();
    // Placed relative to the screen centre and the message text's y.
    return {g.halfXSize + 80, g.gameText->y + 55, g.halfXSize + 170, g.gameText->y + 90};
}

Buttons stopScreenButtons() {
    // Listed in StopButton order, because stopOrMoveOn indexes this list with those values.
    return {{.label = "Stop Here", .box = panelBox(60, 10, 150, 35), .x = 62, .y = 510},
            {.label = "Move On", .box = panelBox(480, 10, 560, 35), .x = 480, .y = 510},
            {.label = "Pick Up Weapon", .box = panelBox(60, 50, 215, 75), .x = 62, .y = 550},
            {.label = "Cancel", .box = panelBox(480, 50, 540, 75), .x = 480, .y = 550}};
}

int selectHorse(int playerIndex, int target) {
    GameState& g = game();
    const auto player = playerByIndex(playerIndex);
    if (!player) return 0;
    const bool shipping = target == kShipmentTarget;
    pointerToLocateStart();
    const TerritoryPick pick =
        chooseUnit(*player, shipping ? kSelectHorseToShip : kSelectHorseToBring, [&](Tterritory& t) {
            return t.playerIndex == playerIndex && t.horse == 1 ? PickVerdict::Take : PickVerdict::Refuse;
        });
    // Nothing has been lifted yet, so there is nothing to put back.
    if (!pick.territory) {
        endShipment();
        return 0;
    }
    Tterritory& origin = *pick.territory;
    origin.horseRemove();
    TShipment& shipment = *g.shipment;
    // This flag is what makes putHorseBack return the horse after a cancel.
    shipment.horseShipped = 1;
    recordOrigin(origin, playerIndex);
    // The load question is asked only when the territory shows a weapon.
    if (origin.weapon == 1 && askToLoad(pickUpWeaponQuestion(), *player)) loadWeaponOf(origin);
    if (shipping) return horseStep(*player, shipment.origFileIdentifier, pick.clickedAt.x, pick.clickedAt.y);
    return bringHorse(playerIndex, target);
}

int moveHorse(int playerIndex, int mouseX, int mouseY) {
    const auto player = playerByIndex(playerIndex);
    if (!player) return 0;
    return horseStep(*player, game().shipment->origFileIdentifier, mouseX, mouseY);
}

StopOutcome stopOrMoveOn(int territoryIndex, int playerIndex, int mouseX, int mouseY) {
    GameState& g = game();
    const auto player = playerByIndex(playerIndex);
    const auto stop = territoryByIndex(territoryIndex);
    // A missing player or stop counts as Cancelled, which horseStep answers by putting everything
    // back.
    if (!player || !stop) return {StopChoice::Cancelled};
    g.gameText->clearTxt();
    plat::MoveMouse(g.gameText->x + 70, g.gameText->y + 20);
    Buttons buttons = stopScreenButtons();
    const Frame frame = shipmentFrame(*player);
    const OwnPanel panel = shipmentPanel(*player, "Shipment", 282);
    // The click that chose the stop is not an answer here.
    dropStaleGameInput();
    for (;;) {
        // Recomputed on each pass: after a pickup, loadWeaponOf has cleared the stop's weapon and
        // set hWeaponPickedUp, so the button goes inactive while the screen stays open for Stop
        // Here, Move On or Cancel.
        buttons[kPickUpWeapon].active = stop->weapon == 1 && g.shipment->hWeaponPickedUp == 0;
        switch (ownPanelPass(frame, panel, buttons)) {
            case kStopHere:
                return {StopChoice::Stopped};
            case kPickUpWeapon:
                // The stop becomes the weapon's origin for putHorseBack.
                loadWeaponOf(*stop);
                break;
            case kMoveOn:
                // The horse stands on the stop now: the second step starts
                // there, not where the move began.
                return {StopChoice::MovedOn, horseStep(*player, stop->fileIdentifier, mouseX, mouseY)};
            case kStopCancel:
                return {StopChoice::Cancelled};
            // Other results keep the screen waiting.
            default:
                break;
        }
    }
}

int bringHorse(int playerIndex, int target) {
    GameState& g = game();
    const auto player = playerByIndex(playerIndex);
    const auto attacked = territoryByIndex(target);
    TShipment& shipment = *g.shipment;
    // A missing player or attacked territory counts as out of reach.
    const int steps = player && attacked ? landRouteSteps(shipment.origFileIdentifier, attacked->fileIdentifier,
                                                          playerIndex, shipment.horseMovesLeft)
                                         : 0;
    if (steps == 0) {
        putHorseBack();
        endShipment();
        // -1 tells the caller the target was out of reach, while selectHorse's 0 means the choice
        // was cancelled.
        return -1;
    }
    shipment.horseMovesLeft -= steps;
    Tfight& fight = *g.fight;
    fight.forces = 1;
    // A horse from a territory bordering the target is in the attack's
    // count already; only one from further away adds to it.
    if (steps == 2) {
        fight.forcesHorse = 1;
        // Copies the carried flag, so forcesWeapon is 1 only when a weapon came along.
        fight.forcesWeapon = shipment.hWeaponPickedUp;
    }
    bringOnto(*attacked, kHorseItem, *player);
    // The weapon goes onto the target only when the horse carries one.
    if (shipment.hWeaponPickedUp == 1) bringOnto(*attacked, kWeaponItem, *player);
    g.gameText->clearTxt();
    return 1;
}
